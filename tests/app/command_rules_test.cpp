/*
 * Feeds hand-built program states to the command rules and checks which commands come out enabled
 * or checked. Small builders make an idle or connected state and lay a loaded report over it; the
 * tests then change one fact at a time and evaluate again after each change. The mode table
 * compares whole sets of enabled ids, so a command offered by surprise fails just as a missing one
 * does, while the later tests ask about single commands. The last test holds the ids of the rules
 * against those of the menus and toolbar in both revisions.
 */
#include "app/command_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/command_ids.h"
#include "app/command_table.h"

namespace sonara4 {
namespace {

// A session in one of the program's modes.
struct Mode {
    SessionState session;
    // 0 stands for a table on screen, 1 for a graph. Together with document.leqView it selects
    // which of the four history and statistic views is the current one.
    int displayMode = 0;
    DocumentFacts document;
    int rows = 0;
    // A count above zero is what ID_FILE_SAVE_SELECTED waits for, besides loaded data and no
    // running download.
    int selectedReports = 0;
    GraphFacts graph;

    CommandStates Evaluate() const
    {
        // Both bars are passed as visible, so the checked marks of the bar commands cannot be
        // tested through this helper; BarTogglesAreCheckedWhileVisible calls the rules directly
        // for that.
        return EvaluateCommandRules({.session = session, .displayMode = displayMode, .document = document,
                                     .tableRowCount = rows, .selectedReports = selectedReports, .graph = graph,
                                     .toolbarVisible = true, .statusBarVisible = true});
    }
    std::set<int> Enabled() const
    {
        // An ordered set makes the result independent of the order of the rules, and a failing
        // EXPECT_EQ prints both sides in the same order.
        std::set<int> ids;
        const CommandStates states = Evaluate();  // All() refers into it: keep it alive
        for (const auto& [id, status] : states.All())
            if (status.enabled) ids.insert(id);
        return ids;
    }
};

Mode Idle(Revision revision = Revision::New)
{
    Mode m;
    m.session.m_revision = revision;
    return m;
}

Mode Connected()
{
    Mode m = Idle();
    m.session.m_bConnected = true;
    m.session.ResetInstrument("SL4420");
    return m;
}

// A Leq history report of 50 rows shown as a table.
Mode WithHistoryReport(Mode m)
{
    // The mode came in by value, so the caller's base stays as it was. displayMode is left at 0,
    // which is what makes this a table and not a graph.
    m.document.hasData = true;
    m.document.curProgram = 1;
    // With program 1, leqView 0 is the history and 1 the statistics.
    m.document.leqView = 0;
    m.rows = 50;
    return m;
}

// Offered in every mode, also during a download.
const std::set<int> kAlways = {ID_PRINT_GRAPH_SETTING_N, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR,
                               ID_APP_ABOUT, ID_LICENCE, ID_HANDBOOK, ID_DARK_THEME};

std::set<int> AlwaysPlus(std::initializer_list<int> ids)
{
    // Works on a copy, so kAlways stays the shared base of the expected sets. An id given twice
    // does no harm in a set.
    std::set<int> all = kAlways;
    all.insert(ids);
    return all;
}

// The data commands offered for a Leq history table with rows.
const std::initializer_list<int> kHistoryDataCommands = {
    ID_FILE_SAVE_AS, ID_EXPORT_EXCEL, ID_EXPORT_SESSION_REPORT, ID_FILE_PRINT, ID_CLEAR, ID_HISTORY_GRAPH,
    ID_STATISTIC_TABLE, ID_COPY_CLIPBOARD_N, ID_SET_LIMIT, ID_COMMENTS};

TEST(CommandRules, ModeTable)
{
    Mode downloading = Connected();
    downloading.session.m_bDownloading = true;
    // Rows stay at 0 and data is already flagged, yet only kAlways is expected below: a running
    // download outranks both the connection and the data.
    downloading.document.hasData = true;  // set at download start

    Mode fromDownload = WithHistoryReport(Connected());

    Mode fromFile = WithHistoryReport(Idle());
    fromFile.session.ResetInstrument("SL4410");
    // This flag is what brings ID_FILE_CLOSE into the expected set; the otherwise similar state
    // after a disconnect lacks it.
    fromFile.document.openedFromFile = true;

    Mode afterDisconnect = WithHistoryReport(Connected());
    // Only the link is dropped; the downloaded report stays loaded. That is why the expected set
    // has the port settings back but still neither ID_FILE_OPEN nor ID_CONNECT, which the idle
    // state offers.
    afterDisconnect.session.m_bConnected = false;

    // ID_DOWNLOAD and ID_RECOVER are left out on purpose: a connected session offers them only
    // until data is loaded.
    std::set<int> downloaded = AlwaysPlus({ID_DISCONNECT, ID_FILE_PRINT_SETUP, ID_APP_EXIT});
    downloaded.insert(kHistoryDataCommands);
    std::set<int> opened = AlwaysPlus({ID_FILE_CLOSE, ID_PORT_SETTINGS, ID_FILE_PRINT_SETUP, ID_APP_EXIT});
    opened.insert(kHistoryDataCommands);
    // Derived from the set for an opened file, so a change to that set carries over here. The two
    // must differ by ID_FILE_CLOSE alone.
    std::set<int> disconnected = opened;
    disconnected.erase(ID_FILE_CLOSE);

    const struct {
        const char* name;
        Mode mode;
        std::set<int> enabled;
    } cases[] = {
        {"idle", Idle(),
         AlwaysPlus({ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_CONNECT, ID_PORT_SETTINGS})},
        {"connected", Connected(),
         AlwaysPlus({ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_DISCONNECT, ID_DOWNLOAD, ID_RECOVER})},
        {"downloading", std::move(downloading), kAlways},
        {"data from download", std::move(fromDownload), downloaded},
        {"data from file", std::move(fromFile), opened},
        {"after Disconnect", std::move(afterDisconnect), disconnected},
    };
    // The case name goes into the failure text, since all modes share this one assertion.
    for (const auto& c : cases) EXPECT_EQ(c.mode.Enabled(), c.enabled) << c.name;
}

TEST(CommandRules, StopDownloadAndUnknownCommandsAreNeverOffered)
{
    // The download flag is set here because that is the state where a stop command would be
    // expected; the rules keep it disabled even then.
    Mode downloading = Connected();
    downloading.session.m_bDownloading = true;
    const Mode modes[] = {Idle(), Connected(), std::move(downloading)};
    for (const Mode& m : modes) {
        EXPECT_FALSE(m.Evaluate().Enabled(ID_STOP_DOWNLOAD));
        // An id without a rule has to read as disabled, so callers may ask about any number
        // without checking first.
        EXPECT_FALSE(m.Evaluate().Enabled(12345));
    }
}

TEST(CommandRules, GraphShownTurnsViewCommandsAndKeepsSaveAs)
{
    Mode m = WithHistoryReport(Idle());
    m.displayMode = 1;
    // This result belongs to the history graph. The checks after the next change evaluate again,
    // because c does not follow m.
    const CommandStates c = m.Evaluate();
    EXPECT_TRUE(c.Enabled(ID_FILE_SAVE_AS));  // it saves the session, whatever view shows it
    EXPECT_TRUE(c.Enabled(ID_HISTORY_TABLE));
    EXPECT_FALSE(c.Enabled(ID_HISTORY_GRAPH));
    EXPECT_TRUE(c.Enabled(ID_STATISTIC_TABLE));

    m.document.leqView = 1;  // statistic chart shown
    EXPECT_TRUE(m.Evaluate().Enabled(ID_STATISTIC_TABLE));
    EXPECT_FALSE(m.Evaluate().Enabled(ID_STATISTIC_GRAPH));
    // The command of the view on screen is the one that is off: in statistics, display mode 1
    // disables ID_STATISTIC_GRAPH and display mode 0 disables ID_STATISTIC_TABLE.
    m.displayMode = 0;  // statistic table shown
    EXPECT_FALSE(m.Evaluate().Enabled(ID_STATISTIC_TABLE));
    EXPECT_TRUE(m.Evaluate().Enabled(ID_STATISTIC_GRAPH));
    EXPECT_TRUE(m.Evaluate().Enabled(ID_HISTORY_TABLE));
    EXPECT_FALSE(m.Evaluate().Enabled(ID_SET_LIMIT));
}

TEST(CommandRules, SaveSelectedReportsNeedsASelectionAndNoDownload)
{
    Mode m = WithHistoryReport(Connected());
    EXPECT_FALSE(m.Evaluate().Enabled(ID_FILE_SAVE_SELECTED));
    m.selectedReports = 1;
    EXPECT_TRUE(m.Evaluate().Enabled(ID_FILE_SAVE_SELECTED));
    // Switching from table to graph must make no difference, as the selection is of reports and
    // not of what is displayed.
    m.displayMode = 1;
    EXPECT_TRUE(m.Evaluate().Enabled(ID_FILE_SAVE_SELECTED));
    m.session.m_bDownloading = true;
    EXPECT_FALSE(m.Evaluate().Enabled(ID_FILE_SAVE_SELECTED));
    // The download flag is taken back before the data is removed, so the last check can fail only
    // over the missing data.
    m.session.m_bDownloading = false;
    m.document.hasData = false;
    EXPECT_FALSE(m.Evaluate().Enabled(ID_FILE_SAVE_SELECTED));
}

TEST(CommandRules, EmptyTableOffersNoGraphAndNoExport)
{
    Mode m = WithHistoryReport(Idle());
    // hasData stays true: an empty table is a different case from no session, and the row count
    // alone has to turn these commands off.
    m.rows = 0;
    EXPECT_FALSE(m.Evaluate().Enabled(ID_HISTORY_GRAPH));
    EXPECT_FALSE(m.Evaluate().Enabled(ID_EXPORT_EXCEL));
    // Program 2 is the spectrum report. The rows are still 0 here, so its graph stays off until
    // the next step supplies some.
    m.document.curProgram = 2;
    EXPECT_FALSE(m.Evaluate().Enabled(ID_SPECTRUM_GRAPH));
    m.rows = 31;
    EXPECT_TRUE(m.Evaluate().Enabled(ID_SPECTRUM_GRAPH));
    EXPECT_TRUE(m.Evaluate().Enabled(ID_EXPORT_EXCEL));
    m.document.curProgram = 0;  // single data is never exported
    EXPECT_FALSE(m.Evaluate().Enabled(ID_EXPORT_EXCEL));
}

// The reverberation program is 4 in the new build and 3 in the old one; the other
// number is no report kind of the build and offers nothing.
TEST(CommandRules, ReverberationProgramByRevision)
{
    const struct {
        Revision revision;
        int program;
        bool reverb;
    } cases[] = {{Revision::New, 4, true}, {Revision::New, 3, false},
                 {Revision::Old, 3, true}, {Revision::Old, 4, false}};
    for (const auto& c : cases) {
        Mode m = WithHistoryReport(Idle(c.revision));
        m.document.curProgram = c.program;
        // An instrument and a limit are given to every case, so that the program number is the
        // only thing left that can turn the limit commands off.
        m.session.ResetInstrument("SL4410");
        // Indexing does not grow a vector, so the limit list must already have an entry when this
        // line runs.
        m.session.m_upperLimits[0] = "90";
        EXPECT_EQ(m.Evaluate().Enabled(ID_SET_LIMIT), c.reverb) << c.program;
        EXPECT_EQ(m.Evaluate().Enabled(ID_VIEW_LIMIT), c.reverb) << c.program;
        EXPECT_EQ(m.Evaluate().Enabled(ID_HISTORY_GRAPH), c.reverb) << c.program;
        // False for all four cases, because a table is already shown at display mode 0. Only the
        // check at display mode 1 below tells a valid program from an invalid one.
        EXPECT_FALSE(m.Evaluate().Enabled(ID_HISTORY_TABLE));
        m.displayMode = 1;
        EXPECT_EQ(m.Evaluate().Enabled(ID_HISTORY_TABLE), c.reverb) << c.program;
    }
}

TEST(CommandRules, OldBuildUsesItsOwnCommandNumbers)
{
    // The mode table runs with the new revision only; this test covers the two commands whose ids
    // differ in the old one. The new ids must then read as disabled.
    const Mode m = WithHistoryReport(Idle(Revision::Old));
    const CommandStates c = m.Evaluate();
    EXPECT_TRUE(c.Enabled(ID_PRINT_GRAPH_SETTING_O));
    EXPECT_TRUE(c.Enabled(ID_COPY_CLIPBOARD_O));
    EXPECT_FALSE(c.Enabled(ID_PRINT_GRAPH_SETTING_N));
    EXPECT_FALSE(c.Enabled(ID_COPY_CLIPBOARD_N));
}

TEST(CommandRules, ViewLimitNeedsALimitAndShowsTheFlag)
{
    Mode m = WithHistoryReport(Idle());
    m.session.ResetInstrument("SL4410");
    EXPECT_FALSE(m.Evaluate().Enabled(ID_VIEW_LIMIT));
    // One limit in either list is enough: here it is a lower one, in the reverberation test an
    // upper one.
    m.session.m_lowerLimits[0] = "40";
    EXPECT_TRUE(m.Evaluate().Enabled(ID_VIEW_LIMIT));
    // Enabled and checked are separate answers. The limit enables the command, while the mark
    // follows m_bLimitsShown.
    EXPECT_FALSE(m.Evaluate().Checked(ID_VIEW_LIMIT));
    m.session.m_bLimitsShown = true;
    EXPECT_TRUE(m.Evaluate().Checked(ID_VIEW_LIMIT));
}

TEST(CommandRules, ZoomFollowsTheGraphWindow)
{
    Mode m = WithHistoryReport(Idle());
    m.displayMode = 1;
    m.graph.windowExists = true;
    // A graph window alone allows no zooming: zooming in needs an active rectangle, zooming out an
    // earlier zoom.
    EXPECT_FALSE(m.Evaluate().Enabled(ID_ZOOM_IN));
    EXPECT_FALSE(m.Evaluate().Enabled(ID_ZOOM_OUT));
    m.graph.zoomRectActive = true;
    m.graph.zoomCount = 2;
    EXPECT_TRUE(m.Evaluate().Enabled(ID_ZOOM_IN));
    // The zoom count is already 2, but an active rectangle holds zooming out back until it is
    // gone.
    EXPECT_FALSE(m.Evaluate().Enabled(ID_ZOOM_OUT));
    m.graph.zoomRectActive = false;
    EXPECT_TRUE(m.Evaluate().Enabled(ID_ZOOM_OUT));
    m.graph.windowExists = false;
    EXPECT_FALSE(m.Evaluate().Enabled(ID_ZOOM_OUT));
}

TEST(CommandRules, ZoomIsGreyWhileABarChartIsShown)
{
    // The graph window of the history is still there, zoomed and with its band, behind the
    // statistics or spectrum chart now shown.
    Mode m = WithHistoryReport(Idle());
    m.displayMode = 1;
    m.graph = {.windowExists = true, .zoomRectActive = true, .zoomCount = 2};
    const struct {
        const char* what;
        int program;
        int leqView;
    } charts[] = {{"statistics chart", 1, 1}, {"spectrum chart", 2, 0}};
    for (const auto& c : charts) {
        m.document.curProgram = c.program;
        m.document.leqView = c.leqView;
        EXPECT_FALSE(m.Evaluate().Enabled(ID_ZOOM_IN)) << c.what;
        // Zooming out is off anyway while the rectangle is active. It is cleared so that the chart
        // kind is the only reason left for the command to be disabled.
        m.graph.zoomRectActive = false;
        EXPECT_FALSE(m.Evaluate().Enabled(ID_ZOOM_OUT)) << c.what;
        // Restored for the next chart; without it the ID_ZOOM_IN check there would pass merely
        // because no rectangle is active.
        m.graph.zoomRectActive = true;
    }
}

TEST(CommandRules, BarTogglesAreCheckedWhileVisible)
{
    const Mode m = Idle();
    // Calls the rules directly because Mode::Evaluate passes both bars as visible. The selection
    // count is not named and so keeps its default.
    const CommandStates c = EvaluateCommandRules(
        {.session = m.session, .displayMode = m.displayMode, .document = {}, .tableRowCount = 0, .graph = {},
         .toolbarVisible = false, .statusBarVisible = true});
    EXPECT_FALSE(c.Checked(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(c.Checked(ID_VIEW_STATUS_BAR));
    // A hidden toolbar must leave its command enabled, or the user could not bring it back.
    EXPECT_TRUE(c.Enabled(ID_VIEW_TOOLBAR));
}

// Every command of the menu bar and toolbar has a rule and a label in both builds.
TEST(CommandTable, EveryMenuAndToolbarCommandHasTextsAndARule)
{
    for (Revision r : {Revision::New, Revision::Old}) {
        Mode m = Idle(r);
        const CommandStates states = m.Evaluate();
        std::set<int> ids;
        for (const MenuDefinition& menu : MainMenus(r))
            for (int id : menu.items)
                if (id) ids.insert(id);
        for (int id : ToolbarButtons(r)) {
            if (id) {
                // The toolbar may only repeat commands of the menus, which is why its ids are
                // checked against the set and not added to it.
                EXPECT_TRUE(ids.count(id)) << id;
            }
        }
        for (int id : ids) {
            EXPECT_FALSE(TextOfCommand(id, r).label.empty()) << id;
            EXPECT_TRUE(states.All().count(id)) << id;
        }
        // The loop proved that each menu id has a rule. Equal sizes then rule out the reverse
        // case, a rule whose command is in no menu.
        EXPECT_EQ(ids.size(), states.All().size());
    }
    EXPECT_EQ(TextOfCommand(ID_HANDBOOK, Revision::New).prompt, "Sonara4Handbook");
    EXPECT_EQ(TextOfCommand(ID_HANDBOOK, Revision::Old).prompt, "Sonara4 Handbook");
}

}  // namespace
}  // namespace sonara4
