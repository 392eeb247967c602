/*
 * Turns the gathered content into a list of pages ready to paint. In Layout, texts run through a
 * PageFlow, drawings are noted by the flow page they fall on, and full tables become pages of
 * their own, slotted in behind their report. LayoutSessionReport runs it twice, because the first
 * page lists page numbers that are known after a complete run. Table pages refer into the layout
 * by index, so TablePageItems needs the same layout when the page is painted.
 */
#include "session_report/session_report_layout.h"

#include <algorithm>

#include "analysis/percentile_rule.h"
#include "print/report_print_lists.h"
#include "session_report/history_summary_text.h"
#include "session_report/page_flow.h"

namespace sonara4 {
namespace {

// A graph or chart takes a little more than half of a page.
constexpr double kDrawingShare = 0.55;

std::string JoinedComments(const std::vector<std::string>& lines)
{
    // Each line ends in CR LF, the last one included; without comments the text is empty.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void LayoutOverview(PageFlow& flow, const SessionOverview& overview, const std::vector<int>& reportPages)
{
    flow.Title("Session Report");
    flow.Field("Session file", overview.fileName);
    flow.Field("Instrument", overview.model.empty() ? std::string("not named in the file") : overview.model);
    flow.Field("Firmware", overview.firmware.empty() ? std::string("not named in the file") : overview.firmware);
    flow.Field("Download date", overview.fileWritten.empty()
                                    ? std::string("not recorded")
                                    : overview.fileWritten + " (the session file's last change; the file records no "
                                                             "download date of its own)");
    flow.Field("Reports", std::to_string(overview.reports.size()));
    flow.Heading("Comments");
    if (overview.comments.empty()) flow.Text("No comments.");
    for (const std::string& line : overview.comments) flow.Text(line);
    flow.Heading("Reports");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < overview.reports.size(); ++i) {
        const ReportListEntry& r = overview.reports[i];
        // In the first run reportPages is empty and the Page cells stay blank. The row is added
        // all the same, so the table has as many rows in both runs.
        rows.push_back({std::to_string(r.section), r.label, r.date,
                        i < reportPages.size() ? std::to_string(reportPages[i]) : std::string()});
    }
    flow.Table({{"Section", 9, PrintAlign::Left}, {"Program", 28, PrintAlign::Left}, {"Date", 26, PrintAlign::Left},
                {"Page", 8, PrintAlign::Right}},
               rows);
}

void LayoutHistoryNumbers(PageFlow& flow, const HistorySummary& summary)
{
    flow.Heading("Numbers of the whole report");
    flow.Table(NumbersColumns(summary), NumbersRows(summary));
    flow.Gap();
    flow.Field("Instrument's own", InstrumentPercentilesText(summary));
    flow.Field("Percentiles", PercentileRuleText());
    // Merges the notes of both sets of numbers without repeats: A, B from all levels and B, C from
    // the excluding set give A, B, C. The note about the marks comes last.
    std::vector<std::string> notes = summary.allLevels.notes;
    if (summary.excluding)
        for (const std::string& note : summary.excluding->notes)
            if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
    if (!summary.marksNote.empty()) notes.push_back(summary.marksNote);
    for (const std::string& note : notes) flow.Field("Note", note);

    flow.Heading("Excluded periods");
    if (summary.exclusions.empty())
        flow.Text("None marked.");
    else
        flow.Table(ExclusionColumns(), ExclusionRows(summary));

    flow.Heading("Clock hours");
    if (summary.hours.empty())
        flow.Text("No clock hours: the report's start has no readable date.");
    else
        flow.Table(HourlyColumns(summary), HourlyRows(summary));
}

void AddDrawing(PageFlow& flow, std::vector<SessionReportPage>& pages, std::size_t report, bool statistics,
                const std::string& title)
{
    // With a usable height of 1000 a drawing asks for 550, so two of them need more than one page.
    // The flow decides on which page the block lands.
    const FlowBlock block = flow.Block(static_cast<int>(flow.UsableHeight() * kDrawingShare));
    // The list grows just as far as the pages that carry drawings; pages passed over get empty
    // entries, and Layout brings it to full length at the end.
    if (pages.size() <= block.page) pages.resize(block.page + 1);
    // Here report is the index into content.reports, not the section number, since the painter
    // looks the section up by it.
    pages[block.page].drawings.push_back({report, statistics, block.area, title});
}

void LayoutReport(PageFlow& flow, std::vector<SessionReportPage>& pages, const ReportSection& section,
                  std::size_t index)
{
    const Report& report = section.report;
    const std::string name = "Report " + std::to_string(section.entry.section);
    flow.Heading(name + ": " + section.entry.label);
    // The header fields come before the kind is looked at, so a kind that cannot be shown still
    // prints them.
    for (const auto& [field, value] : section.headerFields) flow.Field(field, value);
    switch (report.kind) {
    case ReportKind::SingleData: {
        std::vector<std::vector<std::string>> rows;
        for (std::string_view row : report.rows) rows.push_back({Report::LeftCell(row), Report::RightCell(row)});
        flow.Gap();
        flow.Table({{"Value", 40, PrintAlign::Left}, {"", 40, PrintAlign::Left}}, rows);
        break;
    }
    case ReportKind::LeqHistory:
        AddDrawing(flow, pages, index, false, name + " - Leq History");
        // PaintDrawing dereferences the statistics table for a drawing with this flag, so the flag
        // may be set just where the table exists. An empty table gets no drawing.
        if (section.statistics && !section.statistics->statistics.empty())
            AddDrawing(flow, pages, index, true, name + " - Leq Statistics");
        if (section.history)
            LayoutHistoryNumbers(flow, *section.history);
        else
            flow.Text("The report gives no time step: its levels have no times and no numbers are given.");
        break;
    case ReportKind::Spectrum:
        AddDrawing(flow, pages, index, false, name + " - Frequency Spectrum");
        break;
    case ReportKind::Reverb:
        AddDrawing(flow, pages, index, false, name + " - Reverberation Time");
        break;
    case ReportKind::LeqStatistic:
    case ReportKind::None:
        flow.Text("This program's reports are not shown by this revision of the program.");
        break;
    }
}

// The full tables of a report, as the Print command prints them in table mode.
void AddTables(SessionReportLayout& layout, const ReportSection& section, const SessionReportContent& content)
{
    const std::string comments = JoinedComments(content.overview.comments);
    // One report can give several documents. They are appended to the layout's common list, and
    // Layout finds this report's share by the list's size before the call.
    const auto add = [&](const Report& report, ReportKind kind) {
        const std::string title = DefaultPrintTitle(kind, content.overview.model, section.entry.section);
        for (PrintDocument& d : TablePrintDocuments(report, kind, comments, title)) layout.tables.push_back(std::move(d));
    };
    // Reports of kind None have no tables to print. A LeqStatistic report passes this test and
    // gets its tables, although LayoutReport gives it a sentence and no drawing.
    if (section.report.kind == ReportKind::None) return;
    add(section.report, section.report.kind);
    // The second table of a Leq history is added under the statistics kind, so that its title and
    // columns are chosen for that table and not for the history.
    if (section.statistics) add(*section.statistics, ReportKind::LeqStatistic);
}

SessionReportLayout Layout(const SessionReportContent& content, const PageMetrics& metrics, bool withTables,
                           const std::vector<int>& reportPages, std::vector<int>& firstPages)
{
    // One complete run. firstPages receives, for each report, the flow page it begins on, counted
    // from 1 and without table pages; reportPages holds the printed numbers to show and may be
    // empty.
    SessionReportLayout layout;
    PageFlow flow(metrics);
    LayoutOverview(flow, content.overview, reportPages);
    firstPages.clear();
    // Flow pages hold the texts; drawings and table slices are kept beside them by page.
    std::vector<SessionReportPage> pages;
    // Entries are in ascending order of flow page, because the flow moves forward while reports
    // are added. The merge below relies on that.
    std::vector<std::pair<std::size_t, SessionReportPage>> pending;  // table pages after flow page n
    for (std::size_t i = 0; i < content.reports.size(); ++i) {
        // Each report starts on a fresh page, so table pages placed behind its last flow page
        // never split the text of the next report.
        flow.NewPage();
        // The documents from this position on belong to the current report.
        const std::size_t before = layout.tables.size();
        firstPages.push_back(static_cast<int>(flow.CurrentPage() + 1));
        LayoutReport(flow, pages, *content.reports[i], i);
        if (!withTables) continue;
        AddTables(layout, *content.reports[i], content);
        for (std::size_t d = before; d < layout.tables.size(); ++d) {
            // One layout is pushed for each document, which keeps tables and tableLayouts in step:
            // the same index d fits both, here and in TablePageItems.
            layout.tableLayouts.push_back(LayoutList(layout.tables[d].list, metrics));
            for (const PageRows& rows : layout.tableLayouts.back().pages) {
                SessionReportPage page;
                // An index stays right while the vectors grow and when the layout is returned; a
                // pointer to the document might not.
                page.table = TableSlice{d, rows};
                pending.emplace_back(flow.CurrentPage(), std::move(page));
            }
        }
    }
    // The first page of each report counts the table pages of the reports before it.
    std::vector<std::vector<PageItem>>& flowPages = flow.Pages();
    // Gives each flow page an entry, also those behind the last drawing, so that the loop can
    // index both lists alike.
    pages.resize(flowPages.size());
    std::size_t next = 0;
    for (std::size_t p = 0; p < flowPages.size(); ++p) {
        pages[p].items = std::move(flowPages[p]);
        layout.pages.push_back(std::move(pages[p]));
        // Puts the table pages right behind the flow page they were noted for. With flow pages 0
        // to 3 and two table pages noted for page 1, the order is 0, 1, table, table, 2, 3.
        for (; next < pending.size() && pending[next].first == p; ++next) layout.pages.push_back(std::move(pending[next].second));
    }
    return layout;
}

// The printed number of each flow page, the table pages between them counted.
std::vector<int> PrintedNumbersOfFlowPages(const SessionReportLayout& layout)
{
    // For the order flow, flow, table, table, flow, flow the result is 1, 2, 5, 6: the position in
    // this list is the flow page, the value its printed number.
    std::vector<int> numbers;
    for (std::size_t p = 0; p < layout.pages.size(); ++p)
        if (!layout.pages[p].table) numbers.push_back(static_cast<int>(p + 1));
    return numbers;
}

}  // namespace

SessionReportLayout LayoutSessionReport(const SessionReportContent& content, const PageMetrics& metrics,
                                        bool withTables)
{
    // Twice: the first page lists the page on which each report begins, known once the
    // pages are laid out; the list takes the same room either way.
    std::vector<int> flowFirstPages;
    // The draft serves to find the page numbers. It must use the same metrics and withTables as
    // the final run, or the numbers would belong to other pages.
    const SessionReportLayout draft = Layout(content, metrics, withTables, {}, flowFirstPages);
    const std::vector<int> printed = PrintedNumbersOfFlowPages(draft);
    std::vector<int> reportPages;
    // Flow pages count from 1 and the list from 0. If a report begins on flow page 3 and two table
    // pages lie before it, printed[2] gives 5.
    for (int flowPage : flowFirstPages) reportPages.push_back(printed[static_cast<std::size_t>(flowPage - 1)]);
    std::vector<int> unused;
    return Layout(content, metrics, withTables, reportPages, unused);
}

std::vector<PageItem> TablePageItems(const SessionReportLayout& layout, const TableSlice& slice,
                                     const PageMetrics& metrics)
{
    // The slice must come from this layout, since its document number indexes both lists without a
    // check.
    const PrintDocument& document = layout.tables[slice.document];
    return ListPageBodyItems(document.list, layout.tableLayouts[slice.document], metrics, slice.rows, document.title);
}

std::string PageOfPagesText(int page, int pages)
{
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

std::vector<PageItem> SessionReportFooter(const PageMetrics& metrics, int page, int pages, const std::string& fileName,
                                          const std::string& dateText)
{
    std::vector<PageItem> items;
    AddFooterBox(items, metrics);
    const PageRect box = FooterTextRect(metrics);
    const int third = (box.right - box.left) / 3;
    // The name gets five sixths of its third, counted in characters: a box 3000 wide has thirds of
    // 1000, which leaves 833, and at a character width of 20 that is 41 characters. The inner max
    // prevents a division by zero, the outer one keeps room for at least one character.
    const std::size_t nameRoom = static_cast<std::size_t>(std::max(1, third * 5 / 6 / std::max(1, metrics.charWidth)));
    const auto text = [&](int left, int right, std::string value, PrintAlign align) {
        items.push_back({PageItem::Text, {left, box.top, right, box.bottom}, std::move(value), align, PageFont::Footer, 1});
    };
    text(box.left + 8, box.left + third, PageOfPagesText(page, pages), PrintAlign::Left);
    // Measured from both edges, so the middle takes what the division leaves over: a box 1000 wide
    // is split into 333, 334 and 333.
    text(box.left + third, box.right - third, CutToCharacters(fileName, nameRoom), PrintAlign::Center);
    text(box.right - third, box.right - 8, dateText, PrintAlign::Right);
    return items;
}

}  // namespace sonara4
