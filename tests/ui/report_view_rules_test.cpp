// Rules of the report view that need no window: column widths, limit marks, the
// clipboard text and the report-list click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/report.h"
#include "data/report_dumps.h"
#include "ui/limit_marks.h"
#include "ui/report_column_widths.h"
#include "data/report_kind.h"
#include "ui/report_selection.h"

namespace sonara4 {
namespace {

TEST(ReportKind, FromProgramSubModeAndRevision)
{
    // Reverberation is program 4 in the new revision and program 3 in the old one. The other
    // revision's number gives None, not the nearest kind.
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
    // V(4, 90) is four columns of width 90, whereas V{300} is one column of width 300, so the kind
    // of bracket matters. The number of columns may also change between showing and resizing:
    // Spectrum goes from four header columns to five.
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
        // The two 400s are the widths for the header and the table. When first shown, a SingleData
        // table gives each of its two columns half the width less 10: 400 gives 190, and the width
        // 10 checked after the loop gives 5 - 10 = -5, kept as 65531.
        const ReportColumnWidths w = ColumnWidthsFor(c.kind, 400, 400, c.resize);
        EXPECT_EQ(w.header, c.header) << static_cast<int>(c.kind) << c.resize;
        EXPECT_EQ(w.table, c.table) << static_cast<int>(c.kind) << c.resize;
    }
    // A negative width keeps its low 16 bits, as the list controls store it.
    EXPECT_EQ(ColumnWidthsFor(ReportKind::SingleData, 20, 10, false).table.front(), 65536 - 5);
}


// A session with limit lines on and one pair of limits, where an empty text means no limit. The
// reset comes first so that it cannot undo the values set after it.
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
    using testing::HistoryBody;
    // Rows: block start, 72.5 dB, a line that is not a level.
    std::vector<std::string> body = HistoryBody({72.5});
    body.push_back("   -80");
    const Report history = testing::LeqRecord(body, kHistoryTable);
    // The cases below index rows 0 to 2, so a wrong count has to stop the test here.
    ASSERT_EQ(history.rows.size(), 3u);
    // A level is marked only when it is strictly above the upper limit or below the lower one:
    // 72.5 against 72.5 stays unmarked. With "abc" read as 0, 72.5 lies above the limit.
    const struct {
        const char* upper;
        const char* lower;
        std::size_t row;
        int image;
    } cases[] = {
        {"70", "", 1, kOutOfLimitImage},
        {"", "75", 1, kOutOfLimitImage},
        {"72.5", "72.5", 1, kNoImage},
        {"", "", 1, kNoImage},
        {"70", "75", 0, kNoImage},      // a block start
        {"70", "75", 2, kNoImage},      // not a level
        {"abc", "", 1, kOutOfLimitImage},  // a limit that is no number counts as 0
    };
    for (const auto& c : cases) {
        const SessionState s = HistoryWithLimits(c.upper, c.lower);
        EXPECT_EQ(TableRowImage(history, c.row, s, kNoImage), c.image) << c.upper << "/" << c.lower << " " << c.row;
    }
}

TEST(LimitMarks, OnHistoryAndReverberationTablesWithLimitLinesOn)
{
    using testing::ReverbRecord;
    // Each report holds a level of 81.0 against an upper limit of 80, so only the kind of report
    // and the flag decide the mark. The history level is in row 1 because row 0 is its block
    // start.
    const Report history = testing::LeqRecord(testing::HistoryBody({81.0}), kHistoryTable);
    const Report statistics = testing::LeqRecord(testing::StatisticsBody({"  81.0  100.0 |*"}), kStatisticsTable);
    const Report spectrum = testing::SpectrumRecord({"  63        81.0 |***"}, 0);
    const Report decayNew = ReverbRecord({81.0}, 0, Revision::New);
    const Report decayOld = ReverbRecord({81.0}, 0, Revision::Old);
    // The cases point at the reports above, which therefore have to outlive the table.
    const struct {
        const Report* report;
        std::size_t row;
        bool limitsShown;
        int image;
    } cases[] = {
        {&history, 1, true, kOutOfLimitImage},
        {&history, 1, false, kNoImage},  // limit lines off
        {&statistics, 0, true, kNoImage},
        {&spectrum, 0, true, kNoImage},
        {&decayNew, 0, true, kOutOfLimitImage},
        {&decayOld, 0, true, kOutOfLimitImage},
    };
    for (const auto& c : cases) {
        SessionState s = HistoryWithLimits("80", "");
        s.m_bLimitsShown = c.limitsShown;
        EXPECT_EQ(TableRowImage(*c.report, c.row, s, kNoImage), c.image)
            << static_cast<int>(c.report->kind) << " " << c.limitsShown;
    }
}

TEST(ReportListClick, SingleAndMultipleChoice)
{
    // Each report takes three rows of the list, and a selected row is moved to the first of its
    // three: row 8 gives 8 / 3 = 2, so row 6 and report 3. Rows of the same report collapse into
    // one, yet {3, 4, 5} still counts as a multiple choice.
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
        // For a multiple choice the report number is left unchecked; the 1 in those cases is a
        // filler.
        if (!c.multiple) {
            EXPECT_EQ(click.report, c.report);
        }
    }
}

}  // namespace
}  // namespace sonara4
