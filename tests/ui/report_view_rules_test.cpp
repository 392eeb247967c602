// Rules of the report view that need no window: column widths, limit marks, the
// clipboard text and the report-list click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/report.h"
#include "ui/limit_marks.h"
#include "ui/report_column_widths.h"
#include "ui/report_kind.h"
#include "ui/report_selection.h"
#include "ui/table_clipboard_text.h"

namespace sonara4 {
namespace {

TEST(ReportKind, FromProgramSubModeAndRevision)
{
    EXPECT_EQ(KindOfReport(1, 0, Revision::New), ReportKind::LeqHistory);
    EXPECT_EQ(KindOfReport(1, 1, Revision::New), ReportKind::LeqStatistic);
    EXPECT_EQ(KindOfReport(4, 0, Revision::New), ReportKind::Reverb);
    EXPECT_EQ(KindOfReport(3, 0, Revision::New), ReportKind::None);
    EXPECT_EQ(KindOfReport(3, 0, Revision::Old), ReportKind::Reverb);
    EXPECT_EQ(KindOfReport(4, 0, Revision::Old), ReportKind::None);
}

TEST(ReportColumnWidths, ShownAndOnResizePerKind)
{
    using V = std::vector<int>;
    const struct {
        ReportKind kind;
        bool resize;
        V header;
        V table;
    } cases[] = {
        {ReportKind::SingleData, false, V(4, 90), V(2, 190)},
        {ReportKind::SingleData, true, V(4, 100), V(2, 197)},
        {ReportKind::LeqHistory, false, V(5, 80), V{300}},
        {ReportKind::LeqHistory, true, V(5, 70), V(3, 123)},
        {ReportKind::LeqStatistic, false, V(8, 50), V(2, 190)},
        {ReportKind::LeqStatistic, true, V(8, 40), V(2, 190)},
        {ReportKind::Spectrum, false, V(4, 100), V(2, 200)},
        {ReportKind::Spectrum, true, V(5, 80), V(2, 197)},
        {ReportKind::Reverb, false, V(7, 57), V(2, 200)},
        {ReportKind::Reverb, true, V(7, 57), V(2, 197)},
    };
    for (const auto& c : cases) {
        const ReportColumnWidths w = ColumnWidthsFor(c.kind, 400, 400, c.resize);
        EXPECT_EQ(w.header, c.header) << static_cast<int>(c.kind) << c.resize;
        EXPECT_EQ(w.table, c.table) << static_cast<int>(c.kind) << c.resize;
    }
    // A negative width keeps its low 16 bits, as the list controls store it.
    EXPECT_EQ(ColumnWidthsFor(ReportKind::SingleData, 20, 10, false).table.front(), 65536 - 5);
}

// A Leq history shown as a table.
constexpr DocumentFacts kHistoryShown{.hasData = true, .openedFromFile = false, .curProgram = 1, .leqView = 0};

SessionState HistoryWithLimits(const char* upper, const char* lower)
{
    SessionState s;
    s.ResetInstrument("SL4420");
    s.m_bLimitsShown = true;
    s.m_upperLimits[0] = upper;
    s.m_lowerLimits[0] = lower;
    return s;
}

TEST(LimitMarks, LevelsOutsideALimitAreMarked)
{
    const struct {
        const char* upper;
        const char* lower;
        const char* row;
        int image;
    } cases[] = {
        {"70", "", "72.5 dB", kOutOfLimitImage},
        {"", "75", "72.5 dB", kOutOfLimitImage},
        {"72.5", "72.5", "72.5 dB", kNoImage},
        {"", "", "72.5 dB", kNoImage},
        {"70", "75", "Start Date-Time :12/05/24 10:30:00", kNoImage},
        {"abc", "", "72.5 dB", kOutOfLimitImage},  // a limit that is no number counts as 0
    };
    for (const auto& c : cases) {
        const SessionState s = HistoryWithLimits(c.upper, c.lower);
        EXPECT_EQ(TableRowImage(c.row, s, kHistoryShown, kNoImage), c.image) << c.upper << "/" << c.lower << " " << c.row;
    }
}

TEST(LimitMarks, OnHistoryAndReverberationTablesWithLimitLinesOn)
{
    const struct {
        Revision revision;
        int program;
        int leqView;
        bool limitsShown;
        int image;
    } cases[] = {
        {Revision::New, 1, 0, true, kOutOfLimitImage},   // Leq history
        {Revision::New, 1, 0, false, kNoImage},          // limit lines off
        {Revision::New, 1, 1, true, kNoImage},           // statistics
        {Revision::New, 2, 0, true, kNoImage},           // spectrum
        {Revision::New, 4, 0, true, kOutOfLimitImage},   // reverberation
        {Revision::Old, 3, 0, true, kOutOfLimitImage},   // reverberation of the old build
        {Revision::Old, 4, 0, true, kNoImage},
    };
    for (const auto& c : cases) {
        SessionState s = HistoryWithLimits("80", "");
        s.m_revision = c.revision;
        s.m_bLimitsShown = c.limitsShown;
        DocumentFacts d = kHistoryShown;
        d.curProgram = c.program;
        d.leqView = c.leqView;
        EXPECT_EQ(TableRowImage("81.0 dB", s, d, kNoImage), c.image) << c.program << "/" << c.leqView;
    }
}

TEST(TableClipboardText, CellsPaddedToTwelveAndTabbed)
{
    const std::vector<std::string> rows = {"72.5 dB#12.3 %", "A much longer cell#x", "no hash", "a#b#c"};
    EXPECT_EQ(TableClipboardText(rows, 4),
              "72.5 dB     \t12.3 %      \t\r\n"
              "A much longer cell\tx           \t\r\n"
              "no hash     \t            \t\r\n"
              "a           \tb#c         \t\r\n");
    EXPECT_EQ(TableClipboardText(rows, 1), "72.5 dB     \t12.3 %      \t\r\n");
    EXPECT_EQ(TableClipboardText({}, 0), "");
}

TEST(ReportListClick, SingleAndMultipleChoice)
{
    const struct {
        std::vector<int> selected;
        bool ctrl;
        bool multiple;
        std::vector<int> after;
        int report;
    } cases[] = {
        {{4}, false, false, {3}, 2},           // the kind row of report 2
        {{0}, false, false, {0}, 1},
        {{8}, false, false, {6}, 3},           // the date row of report 3
        {{}, false, false, {0}, 1},            // empty space: report 1
        {{4}, true, true, {3}, 1},             // Ctrl held: selection only
        {{1, 5, 13}, false, true, {0, 3, 12}, 1},
        {{3, 4, 5}, false, true, {3}, 1},      // the three rows of one report
    };
    for (const auto& c : cases) {
        const ReportListClick click = ResolveReportListClick(c.selected, c.ctrl);
        EXPECT_EQ(click.multiple, c.multiple);
        EXPECT_EQ(click.selectedRows, c.after);
        if (!c.multiple) {
            EXPECT_EQ(click.report, c.report);
        }
    }
}

}  // namespace
}  // namespace sonara4
