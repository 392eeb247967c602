/*
 * Parses the body of a single data report into parameters, table rows and measured values.
 * ParseSingleData() reads the date, then hands the same SingleDataReader to the layout that fits
 * the revision. Each layout takes its lines strictly in order, so one Next() more or less shifts
 * every field after it. Rows are built as "label#value" text, and AddRow() derives the numeric
 * value from that same text. The elapsed time found in the Leq line is reused in the SEL and dose
 * rows.
 */
#include "base/numeric_value.h"
#include "base/translatable_text.h"
#include "data/dump_date.h"
#include "data/report_body_helpers.h"
#include "data/report_parsers.h"
#include "data/significant_line.h"
#include "base/text_slices.h"

namespace sonara4 {

namespace {

using text::Find;
using text::Mid;
using text::Trim;

constexpr int kMinLineLength = 3;  // skips empty lines and lines of one character

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// What a row ("SPL A FAST#78.4 dB", "Leq#74.3 dB  ( Elapsed Time: 00:15:00)") measured:
// the label, the number its value text begins with and the unit after that number.
SingleDataValue ValueOfRow(std::string_view row)
{
    // Without a "#" the substr takes the whole row as the label, and no number or unit is set.
    const std::size_t hash = row.find('#');
    SingleDataValue value;
    value.quantity = Trim(std::string(row.substr(0, hash)));
    if (hash == std::string_view::npos) return value;
    const std::string text = Trim(std::string(row.substr(hash + 1)));
    std::size_t end = 0;
    while (end < text.size() && (IsAsciiDigit(text[end]) || text[end] == '.')) ++end;
    // A value text that is empty or starts with a sign, a letter or "." keeps the label only.
    if (end == 0 || !IsAsciiDigit(text[0])) return value;
    value.value = NumericValue(text);
    // The unit stops before a bracket: in "74.3 dB  ( Elapsed Time: 00:15:00)" the number ends at
    // 4 and the bracket is at 9, which leaves "dB".
    const std::size_t open = text.find('(', end);
    value.unit = Trim(text.substr(end, open == std::string::npos ? std::string::npos : open - end));
    return value;
}

// Reads the single data body line by line; every line is significant and trimmed.
class SingleDataReader {
public:
    SingleDataReader(TextLineReader& file, Report& report) : m_file(file), m_report(report) {}

    // At the end of the file the buffer keeps its content, so this returns the last line again and
    // not an empty string.
    std::string Next() { return Trim(ReadSignificantLine(m_file, m_buffer, kMinLineLength)); }

    void AddRow(std::string row)
    {
        // Must come before the move below, because ValueOfRow() reads the row's text through a
        // view.
        m_report.singleData.push_back(ValueOfRow(row));
        m_report.rows.push_back(std::move(row));
    }
    void AddLabelValue(const std::string& line)
    {
        if (auto row = body::LabelValueSplit(line)) AddRow(std::move(*row));
    }
    // Rows of the dose lines: the 8 characters that end with the first "%".
    void AddDose(const char* name, const std::string& elapsed)
    {
        // The line is consumed even when it has no "%"; the row is then added with an empty value,
        // so the table keeps its place for the dose.
        const std::string line = Next();
        const int percent = Find(line, '%');
        const std::string value = percent == text::npos ? std::string() : Trim(Mid(line, percent - 7, 8));
        AddRow(std::string(name) + "#" + value + " ( Elapsed Time: " + elapsed + ")");
    }
    // Row of a line split at its first pair of spaces found from position from:
    // the text before the pair and the text from the second space on, both trimmed.
    void AddSplitAtDoubleSpace(const std::string& line, int from)
    {
        const int pair = Find(line, "  ", from);
        if (pair == text::npos) return;
        AddRow(Trim(text::Left(line, pair)) + "#" + Trim(Mid(line, pair + 1)));
    }

private:
    TextLineReader& m_file;
    Report& m_report;
    std::string m_buffer;
};

// Time unit letter of a Leq line.
int UnitLetter(const std::string& s) { return text::FindOneOf(s, "smh"); }

void ParseNewLayout(SingleDataReader& in, const ParseContext& ctx, Report& report)
{
    body::SetParameter(report, 1, Mid(in.Next(), 5));
    body::SetParameter(report, 2, Mid(in.Next(), 12));

    const std::string main = in.Next();
    in.AddLabelValue(main);
    // A PEAK report ends with this row; none of the lines read below are expected after it.
    if (text::Contains(main, "PEAK")) return;

    const std::string leq = in.Next();
    // The label "Leq" holds none of the three letters, so the search passes over it. In "Leq 10s
    // 74.3 dB@00:15:00" u is 6 and a is 15: the 8 characters between them give "74.3 dB", the 4
    // after the label give "10s", and the text after "@" is the elapsed time.
    const int u = UnitLetter(leq);
    const int a = Find(leq, '@');
    const int q = Find(leq, "Leq");
    std::string value;
    std::string elapsed;
    if (u != text::npos && a != text::npos) value = Trim(Mid(leq, u + 1, a - u - 1));
    if (u != text::npos && q != text::npos) body::SetParameter(report, 3, Trim(Mid(leq, q + 3, u - q - 2)));
    if (a != text::npos) elapsed = Trim(Mid(leq, a + 1));
    in.AddRow(text::Left(leq, 3) + "#" + value + "  ( Elapsed Time: " + elapsed + ")");

    const std::string sel = in.Next();
    const int digit = text::FindDigit(sel);
    const std::string selValue = digit == text::npos ? std::string() : Trim(Mid(sel, digit, 10));
    in.AddRow("SEL#" + selValue + " ( Elapsed Time: " + elapsed + ")");

    // Only this model has the two dose lines; reading them for another would use up the two label
    // lines that follow.
    if (ctx.model == "SL4410") {
        in.AddDose("DOSE 8H", elapsed);
        in.AddDose("DOSE", elapsed);
    }
    in.AddLabelValue(in.Next());
    in.AddLabelValue(in.Next());
}

void ParseOldLayout(SingleDataReader& in, const ParseContext& ctx, Report& report)
{
    const bool sl4410 = ctx.model == "SL4410";
    const std::string gainLine = in.Next();
    body::SetParameter(report, 1, body::MicrophoneGain(gainLine, gainLine));
    body::SetParameter(report, 2, Mid(in.Next(), 12));

    if (sl4410) {
        const std::string line = in.Next();
        const int leqAt = Find(line, "Leq");
        // Starting 5 characters after the start of "Leq" keeps a pair of spaces right behind the
        // label from being taken as the split.
        if (leqAt != text::npos) in.AddSplitAtDoubleSpace(line, leqAt + 5);
    }
    for (int i = 0; i < 2; ++i) {
        const std::string spl = in.Next();
        const int s = Find(spl, "SPL");
        std::string name;
        std::string value;
        // The name is cut from the 5 characters after "SPL" and the value starts 10 after its
        // start. A line without "SPL" still gives a row, with both parts empty.
        if (s != text::npos) {
            name = Trim(Mid(spl, s + 3, 5));
            value = Trim(Mid(spl, s + 10));
        }
        in.AddRow("SPL " + name + "#" + value);
    }

    // The Leq line without the text before and including "Leq".
    std::string leq = in.Next();
    if (const int q = Find(leq, "Leq"); q != text::npos) leq = Mid(leq, q + 3);
    const int u = UnitLetter(leq);
    const int a = Find(leq, '@');
    std::string value;
    std::string elapsed;
    // Without a unit letter, parameter 3 is not set and the row gets an empty value and time. With
    // a letter but no "@", the whole rest of the line serves as the elapsed time.
    if (u != text::npos) {
        body::SetParameter(report, 3, Trim(text::Left(leq, u + 1)));
        value = Trim(Mid(leq, u + 1, a - u - 1));
        elapsed = Trim(a == text::npos ? leq : Mid(leq, a + 1));
    }
    in.AddRow("Leq#" + value + "  ( Elapsed Time: " + elapsed + ")");

    const std::string selLine = in.Next();
    const int selAt = Find(selLine, "SEL");
    std::string selValue;
    if (selAt != text::npos) {
        // Skips 10 characters from the start of "SEL" before looking for a digit, so digits nearer
        // the label are not taken for the value.
        const std::string sel = Trim(Mid(selLine, selAt + 10));
        const int digit = text::FindDigit(sel);
        if (digit != text::npos) selValue = Trim(Mid(sel, digit, 10));
    }
    in.AddRow("SEL#" + selValue + " ( Elapsed Time: " + elapsed + ")");

    if (sl4410) {
        in.AddDose("DOSE 8H", elapsed);
        in.AddDose("DOSE", elapsed);
    }
    in.AddLabelValue(in.Next());
    in.AddLabelValue(in.Next());
    if (sl4410) {
        in.AddSplitAtDoubleSpace(in.Next(), 5);
        in.AddSplitAtDoubleSpace(in.Next(), 5);
    }
}

}  // namespace

void ParseSingleData(TextLineReader& file, const ParseContext& ctx, Report& report)
{
    body::BeginReport(report, "SINGLE DATA",
                      {{SONARA4_TR_NOOP("Report", "Date"), 160}, {SONARA4_TR_NOOP("Report", "Gain"), 160},
                          {SONARA4_TR_NOOP("Report", "Mem Unit"), 160},
                          {SONARA4_TR_NOOP("Report", "Integration Time "), 150}},
                      {{SONARA4_TR_NOOP("Report", "Field"), 200}, {SONARA4_TR_NOOP("Report", "Value"), 200}});
    SingleDataReader in(file, report);
    // The date line comes first in both layouts, so it is read here, and each layout starts at the
    // gain line.
    body::AddParameterRow(report, ConvertDumpDate(in.Next()));
    if (ctx.revision == Revision::Old)
        ParseOldLayout(in, ctx, report);
    else
        ParseNewLayout(in, ctx, report);
    body::FinishTable(report);
}

}  // namespace sonara4
