/*
 * Loads and stores the print graph size as lines of the settings file and turns it into a page
 * extent. Width and length are held as text and converted when they are checked or used, so an
 * unusable entry survives reading and can be quoted in the warning. CustomSizeUsable decides both
 * whether ReadPrintGraphSize warns and whether GraphPageExtent uses the custom size, so message
 * and printout agree.
 */
#include "print/print_graph_size.h"

#include <vector>

#include "base/translatable_text.h"
#include "base/numeric_value.h"
#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "base/text_line_reader.h"

namespace sonara4 {
namespace {

constexpr const char* kHandbookLine = "HANDBOOK = Help_Sonara4\\HomeSA4.htm";
constexpr int kLineCapacity = 128;  // lines of up to 127 characters

bool Contains(const std::string& line, const char* part) { return line.find(part) != std::string::npos; }

std::string WithoutLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string TrimmedEnd(std::string text)
{
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string From(const std::string& line, std::size_t index)
{
    // substr throws for an index past the end, so a line that is too short gives an empty text
    // instead.
    return TrimmedEnd(index < line.size() ? line.substr(index) : std::string());
}

// Marks the lines of the old size. WritePrintGraphSize drops them because it writes the size anew;
// kept, they would pile up with each save.
bool IsSizeLine(const std::string& line)
{
    return Contains(line, "PRINT_GRAPH_TYPE=") || Contains(line, "LENGHT=") || Contains(line, "WIDTH=");
}

bool IsWholeAtLeast(const std::string& text, int smallest)
{
    // Nine digits at most keep the number below 1,000,000,000, which fits an int of 32 bits. The
    // digit check that follows refuses signs, blanks and decimal points, so "2100.5" fails before
    // it is converted.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return IntegerValue(text) >= smallest;
}

}  // namespace

int PrintGraphSize::Length() const { return IntegerValue(lengthText); }
int PrintGraphSize::Width() const { return IntegerValue(widthText); }

bool PrintGraphSize::CustomSizeUsable() const
{
    return IsWholeAtLeast(widthText, kSmallestGraphWidth) && IsWholeAtLeast(lengthText, kSmallestGraphLength);
}

std::string SmallestGraphSizeText()
{
    return FillArgs(UiText("Message", "Width and Length are whole numbers of %1: the smallest page is %2 wide and %3 long."),
                    {UiText("Message", kGraphSizeUnit), std::to_string(kSmallestGraphWidth), std::to_string(kSmallestGraphLength)});
}

PrintGraphSize ReadPrintGraphSize(const std::string& path, IUserPrompts& prompts)
{
    PrintGraphSize size;
    TextLineReader reader;
    if (!reader.Open(path)) {
        prompts.ShowMessage(UiText("Message", kUnableToOpenSettings), MessageIcon::Warning);
        return size;
    }
    std::string line;
    while (reader.ReadLine(line, kLineCapacity)) {
        if (Contains(line, "PRINT_GRAPH_TYPE=AUTO")) {
            // The last type line of the file wins, so AUTO also discards the texts taken from a
            // CUSTOM block above it.
            size = PrintGraphSize{};
        } else if (Contains(line, "PRINT_GRAPH_TYPE=CUSTOM")) {
            size.type = PrintGraphType::Custom;
            // The length is looked for on the next line and the width on the one after it, in that
            // order. A line with other content is used up and the text held so far stays. The
            // index is the length of the name: "LENGHT=2970" cut after 7 characters gives "2970".
            if (reader.ReadLine(line, kLineCapacity) && Contains(line, "LENGHT=")) size.lengthText = From(line, 7);
            if (reader.ReadLine(line, kLineCapacity) && Contains(line, "WIDTH=")) size.widthText = From(line, 6);
        }
    }
    if (size.type == PrintGraphType::Custom && !size.CustomSizeUsable())
        prompts.ShowMessage(FillArgs(UiText("Message", "The custom print graph size in Sonara4.ini (width \"%1\", length "
                                                       "\"%2\") cannot be used. %3 Graphs are printed on the printer's "
                                                       "page size until it is set again."),
                                     {size.widthText, size.lengthText, SmallestGraphSizeText()}),
                            MessageIcon::Warning);
    return size;
}

bool WritePrintGraphSize(const std::string& path, const PrintGraphSize& size, IUserPrompts& prompts)
{
    std::string handbook = kHandbookLine;
    std::vector<std::string> others;
    TextLineReader reader;
    if (reader.Open(path)) {
        std::string line;
        // Whole lines (no capacity limit that would split them), so that nothing is lost.
        while (reader.ReadLine(line, 1 << 20)) {
            // The line end is taken off because one "\n" is added to each line on writing;
            // otherwise blank lines would appear between the lines.
            line = WithoutLineEnd(line);
            // If several lines contain HANDBOOK, the last one is kept and the others are dropped.
            if (Contains(line, "HANDBOOK")) handbook = line;
            else if (!IsSizeLine(line)) others.push_back(line);
        }
    }
    AtomicFileReplacement file(path);
    if (!file.Open()) {
        prompts.ShowMessage(UiText("Message", kUnableToOpenSettings) + "\n" + FileProblemLine(path, file.Error()),
                            MessageIcon::Warning);
        return false;
    }
    TextFileWriter& out = file.Writer();
    out.Write(handbook + "\n");
    if (size.type == PrintGraphType::Custom) {
        // These three lines must stay together and in this order, since ReadPrintGraphSize takes
        // the two lines after the type line as length and width.
        out.Write("PRINT_GRAPH_TYPE=CUSTOM\n");
        out.Write("LENGHT=" + size.lengthText + "\n");
        out.Write("WIDTH=" + size.widthText + "\n");
    } else {
        out.Write("PRINT_GRAPH_TYPE=AUTO\n");
    }
    for (const std::string& line : others) out.Write(line + "\n");
    // The single writes are not checked one by one; success is judged by Commit alone.
    if (!file.Commit()) {
        prompts.ShowMessage(UiText("Message", kUnableToOpenSettings) + "\n" + FileProblemLine(path, file.Error()),
                            MessageIcon::Warning);
        return false;
    }
    return true;
}

GraphExtent GraphPageExtent(const PrintGraphSize& size, int printerWidth, int printerLength)
{
    // A custom size of width 2100 and length 2970 is returned as it is. With width 1700, below the
    // smallest width of 1800, both printer values are returned, never a mix of the two.
    if (size.type == PrintGraphType::Custom && size.CustomSizeUsable()) return {size.Width(), size.Length()};
    return {printerWidth, printerLength};
}

}  // namespace sonara4
