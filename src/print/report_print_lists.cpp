/*
 * Builds the lists printed for a report, and the default title, from the report's rows, its
 * parameter cells and the comments text. The table list takes its rows straight from the report,
 * while the single-data and summary lists are assembled cell by cell in printing order, with empty
 * rows as spacing. Both of these cut the comments with CommentPieces and move the finished cells
 * into the PrintList.
 */
#include "print/report_print_lists.h"

namespace sonara4 {
namespace {

std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone ends here, which keeps npos out of the length arithmetic below.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

const char* KindTitle(ReportKind kind)
{
    switch (kind) {
    case ReportKind::SingleData: return "Single Data";
    case ReportKind::LeqHistory: return "Leq History";
    case ReportKind::LeqStatistic: return "Leq Statistic";
    case ReportKind::Spectrum: return "Freq. Spectrum Analysis";
    case ReportKind::Reverb: return "Reverberation Time";
    case ReportKind::None: break;
    }
    // Null marks a kind without a title; DefaultPrintTitle turns it into an empty string.
    return nullptr;
}

}  // namespace

std::string DefaultPrintTitle(ReportKind kind, const std::string& model, int reportNumber)
{
    const char* kindTitle = KindTitle(kind);
    if (!kindTitle) return {};
    return model + " - Report" + std::to_string(reportNumber) + "    (" + kindTitle + ")";
}

PrintList TablePrintList(const Report& report)
{
    std::vector<PrintColumn> columns;
    for (const ReportColumn& c : report.tableColumns) columns.push_back({c.title, c.width, PrintAlign::Left});
    return PrintList::OfTableRows(std::move(columns), report.rows);
}

std::vector<std::string> CommentPieces(const std::string& comments)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // Trimming removes the carriage return of a CR LF pair: "one\r\ntwo\n" gives "one", "two" and
    // the closing empty piece. Empty comments give just that empty piece, so the result always has
    // at least one element.
    for (auto lf = comments.find('\n'); lf != std::string::npos; lf = comments.find('\n', from)) {
        pieces.push_back(Trimmed(comments.substr(from, lf - from)));
        from = lf + 1;
    }
    pieces.emplace_back();
    return pieces;
}

PrintList SingleDataPrintList(const Report& report, const std::string& comments)
{
    std::vector<std::vector<std::string>> cells;
    for (const std::string_view row : report.rows) cells.push_back({Report::LeftCell(row), Report::RightCell(row)});
    // Resizing appends 18 rows without cells, which separate the fields from the parameter block.
    cells.resize(cells.size() + 18);
    cells.push_back({"INSTRUMENT PARAMETER ", ""});
    cells.emplace_back();
    const char* labels[] = {"DATE", "GAIN", "MEM UNIT", "INTEGRATION TIME"};
    // The position of a label is also its parameter column, so the order of the labels must follow
    // the columns.
    for (int c = 0; c < 4; ++c) cells.push_back({labels[c], report.Parameter(c)});
    cells.resize(cells.size() + 4);
    bool first = true;
    // Only the first piece carries the label. CommentPieces never returns an empty vector, so the
    // COMMENTS row is present even without comments.
    for (std::string& piece : CommentPieces(comments)) {
        cells.push_back({first ? "COMMENTS" : "", std::move(piece)});
        first = false;
    }
    return PrintList::OfCells({{"Field", 200, PrintAlign::Left}, {"Value", 500, PrintAlign::Left}}, std::move(cells));
}

PrintList SummaryPrintList(const Report& report, ReportKind kind, const std::string& comments)
{
    std::vector<std::vector<std::string>> cells;
    auto add = [&cells](std::string text) { cells.push_back({std::move(text)}); };
    // Leaves out the whole line, label included, when the parameter is empty.
    auto addWhenGiven = [&add, &report](const char* label, int column) {
        if (!report.Parameter(column).empty()) add(label + report.Parameter(column));
    };
    auto blank = [&add](int count) {
        for (int i = 0; i < count; ++i) add("");
    };
    blank(2);
    add("INSTRUMENT PARAMETER :");
    blank(1);
    add("DATE: " + report.Parameter(0));
    add("GAIN: " + report.Parameter(1));
    add("MEM UNIT : " + report.Parameter(2));
    if (kind == ReportKind::Reverb) {
        // The reverberation header holds the trigger level and the decay times where the
        // other kinds hold the time step, threshold and statistic levels.
        add("TRIGGER LEVEL : " + report.Parameter(3));
        addWhenGiven("T10 : ", 4);
        addWhenGiven("T20 : ", 5);
        addWhenGiven("T30 : ", 6);
    } else {
        add("TIME STEP  : " + report.Parameter(3));
        addWhenGiven("NOISE EVENT THRESHOLD  : ", 4);
        // An empty column 5 drops the heading and its spacing together with the L90 line.
        if (!report.Parameter(5).empty()) {
            blank(2);
            add("LEQ STATISTIC");
            blank(1);
            add("L90  : " + report.Parameter(5));
        }
        addWhenGiven("L50  : ", 6);
        addWhenGiven("L10  : ", 7);
    }
    blank(2);
    add("COMMENTS : ");
    for (std::string& piece : CommentPieces(comments)) add(std::move(piece));
    return PrintList::OfCells({{"Report Summary", 2000, PrintAlign::Left}}, std::move(cells));
}

}  // namespace sonara4
