// The main window with its real menus, toolbar, status bar and report view, offscreen.
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <QtCore/QDateTime>

#include <filesystem>
#include <set>

#include "app/command_ids.h"
#include "gui/connection_pane.h"
#include "app/command_table.h"
#include "gui/main_frame.h"
#include "gui/dialogs/qt_link_prompts.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "gui/main_frame_fixture.h"
#include "gui/app_resources.h"
#include "gui/report_table_model.h"
#include "gui/report_view.h"

namespace sonara4 {
namespace {

using testing::MainFrameTest;
using testing::RecordingPrompts;
using testing::TempDir;
using testing::kMixed;


// Works the main window through commands, keys, clicks and drops, then checks what its widgets and
// document show. In the fixture's tests, openPath and savePath stand for the choice in a file
// dialog, prompts.answers supplies replies, and prompts.questions and prompts.messages record what
// the user was told. Open() loads a sample of five reports and shows the first; each report has
// three list rows, so report 2 starts at row 3 and report 5 at row 12. Command enabling depends on
// the session, so a test that edits session fields calls UpdateCommandUI before relying on an
// action's new state.
TEST_F(MainFrameTest, StartsIdleWithMenusTitleAndYellowConnectionPane)
{
    // The blank at the end is part of the title at startup; after File > Close the expected title
    // has none.
    EXPECT_EQ(frame->windowTitle(), "Sonara4 ");
    QStringList menus;
    for (QAction* a : frame->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Instrument", "&View", "&Tool", "&Option", "&?"}));
    EXPECT_EQ(frame->Action(ID_CLEAR)->text(), "Clear ");
    // The status tip ends in a blank and the tooltip does not, so the two texts are compared
    // separately.
    EXPECT_EQ(frame->Action(ID_FILE_SAVE_AS)->statusTip(), "Save As... ");
    EXPECT_EQ(frame->Action(ID_FILE_SAVE_AS)->toolTip(), "Save As...");
    // The order counts: Qt treats the first shortcut in the list as the primary one, so Ctrl+A
    // stays ahead of Ctrl+O.
    EXPECT_EQ(frame->Action(ID_FILE_OPEN)->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+A"), QKeySequence("Ctrl+O")}));
    EXPECT_NE(frame->Action(ID_COPY_CLIPBOARD_N), nullptr);
    // The two revisions use different ids for this command. The id that does not belong to the
    // window's revision yields null, so callers cannot assume that a lookup succeeds.
    EXPECT_EQ(frame->Action(ID_COPY_CLIPBOARD_O), nullptr);

    EXPECT_EQ(frame->StatusPane()->text(), "Disconnected");
    EXPECT_EQ(frame->StatusPane()->width(), 160);
    // A longer text widens the pane so that all of it shows.
    const QString connected = "Connected to COM1 19200 8,N,1";
    frame->StatusPane()->SetState(LinkStatus::Connected, connected);
    EXPECT_GT(frame->StatusPane()->width(), frame->StatusPane()->fontMetrics().horizontalAdvance(connected));
    frame->StatusPane()->SetState(LinkStatus::Disconnected, "Disconnected");
    // The pane shrinks back to 160 pixels once the short text returns, so widening for a long text
    // is not permanent.
    EXPECT_EQ(frame->StatusPane()->width(), 160);
    EXPECT_EQ(frame->StatusPane()->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(EnabledCommands(), (std::set<int>{ID_FILE_OPEN, ID_CONNECT, ID_PORT_SETTINGS}));
    // The toolbar buttons share the menu commands' actions and so their enabling.
    EXPECT_TRUE(frame->InstrumentBar()->actions().contains(frame->Action(ID_DOWNLOAD)));
    EXPECT_FALSE(frame->Action(ID_DOWNLOAD)->isEnabled());
}

TEST_F(MainFrameTest, TakesTheProgramIconAfterItsFirstPaint)
{
    // The icon's SVG is read once the window has been drawn, not before its first paint.
    QApplication::setWindowIcon(QIcon());
    // A window without an icon of its own reports the application's. That one was cleared first,
    // so an icon set by an earlier test cannot show up here.
    EXPECT_TRUE(frame->windowIcon().isNull());
    // Runs the event loop, which lets the first paint happen, and returns as soon as the icon is
    // there or after 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->windowIcon().isNull(); }, 5000));
    // A QIcon can be non-null and still have nothing to draw, so a pixmap is rendered to show that
    // the image could be read.
    EXPECT_FALSE(frame->windowIcon().pixmap(32, 32).isNull());
}

// Needs no window, as the handler lookup is static. The comparison works both ways: a menu command
// without a handler fails, and so does a handler given to ID_STOP_DOWNLOAD.
TEST(MainFrameCommands, EveryMenuCommandButStopDownloadHasAHandlerInTheWindow)
{
    for (Revision r : {Revision::New, Revision::Old}) {
        for (const MenuDefinition& menu : MainMenus(r)) {
            for (int id : menu.items) {
                // A zero among the items is not a command, so there is no handler to look up.
                if (!id) continue;
                // Stop Download is carried by the download status dialog's button.
                EXPECT_EQ(CMainFrame::HandlerOfCommand(id) != nullptr, id != ID_STOP_DOWNLOAD) << id;
            }
        }
    }
}

TEST_F(MainFrameTest, OpenListsReportsAndShowsReportOne)
{
    Open();
    EXPECT_EQ(frame->windowTitle(), "Sonara4 - SL4420  five_sections_mixed");
    // Five reports of three rows each: section, kind and date. Row 4 is therefore the kind row of
    // report 2, and row 3 its section row with the icon.
    ASSERT_EQ(List()->topLevelItemCount(), 15);
    EXPECT_EQ(List()->topLevelItem(0)->text(0), "Section: 1");
    EXPECT_EQ(List()->topLevelItem(4)->text(0), "Leq Hist&Stat (Prog 1)");
    EXPECT_FALSE(List()->topLevelItem(3)->icon(0).isNull());
    EXPECT_EQ(frame->Document().CurrentReport(), 1);
    // Report 1, shown, is the one highlighted, and the list has the keyboard: Down goes to report 2.
    EXPECT_EQ(frame->View()->SelectedReportRows(), std::vector<int>{0});
    EXPECT_EQ(frame->focusWidget(), List());
    QTest::keyClick(frame->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(frame->Document().CurrentReport(), 2);
    EXPECT_EQ(frame->View()->SelectedReportRows(), std::vector<int>{3});
    // Goes back to report 1, which the checks below describe.
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(frame->View()->HeaderList()->topLevelItem(0)->text(0), "SINGLE DATA");
    EXPECT_GT(Table()->rowCount(), 0);
    EXPECT_EQ(Table()->headerData(0, Qt::Horizontal).toString(), "Field");
    EXPECT_EQ(EnabledCommands(), (std::set<int>{ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_CLEAR, ID_PORT_SETTINGS,
                                                ID_COMMENTS}));
}

TEST_F(MainFrameTest, OpenRefusesACapitalExtensionAndADroppedFileOpens)
{
    // The content is a valid sample, so the refusal can come only from the name: the extension is
    // compared with its case.
    const std::string capital = dir.file("CAPS.SAL");
    std::filesystem::copy_file(kMixed, capital);
    openPath = capital;
    Trigger(ID_FILE_OPEN);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], "Wrong file name");
    EXPECT_TRUE(frame->Action(ID_FILE_OPEN)->isEnabled());

    // The dropped file is the lower-case sample in the same folder, so it differs from the refused
    // one in its name.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir.file("five_sections_mixed.sal")))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_EQ(List()->topLevelItemCount(), 15);

    // While an instrument is connected a drop is refused, as Open is.
    session.m_bConnected = true;
    QDragEnterEvent connected(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Marked as refused beforehand, so the event ends up accepted only if the window accepts it.
    connected.setAccepted(false);
    QApplication::sendEvent(frame.get(), &connected);
    EXPECT_FALSE(connected.isAccepted());
    session.m_bConnected = false;
}

TEST_F(MainFrameTest, ClickingAReportRowSelectsItsSectionRowAndLoadsIt)
{
    Open();
    ClickRow(4);  // the kind row of report 2
    // The click landed on row 4, but the selection moves to row 3, the section row that stands for
    // the whole report.
    EXPECT_EQ(frame->View()->SelectedReportRows(), std::vector<int>{3});
    EXPECT_EQ(frame->Document().CurrentReport(), 2);
    EXPECT_EQ(frame->Document().CurrentProgram(), 1);
    EXPECT_EQ(frame->View()->HeaderList()->topLevelItem(0)->text(0), "LEQ HISTORY");
    EXPECT_TRUE(frame->Action(ID_SET_LIMIT)->isEnabled());

    // Counts the document's notifications, which tells a real reload from a click that changes
    // nothing.
    struct : IDocumentObserver {
        void OnDocumentChanged(unsigned) override { ++told; }
        int told = 0;
    } counter;
    frame->Document().AddObserver(&counter);
    ClickRow(5);  // the date row of the same report: nothing is reloaded
    EXPECT_EQ(frame->View()->SelectedReportRows(), std::vector<int>{3});
    EXPECT_EQ(counter.told, 0);
    // The document was given a pointer to a local object, so it has to be detached before that
    // object goes out of scope.
    frame->Document().RemoveObserver(&counter);

    ClickRow(-1);  // empty space: report 1
    EXPECT_EQ(frame->Document().CurrentReport(), 1);
    EXPECT_EQ(frame->View()->SelectedReportRows(), std::vector<int>{0});
}

TEST_F(MainFrameTest, CtrlAndMultiRowSelectionOnlyMoveToSectionRows)
{
    Open();
    ClickRow(4);
    ASSERT_EQ(frame->Document().CurrentReport(), 2);

    ClickRow(14, Qt::ControlModifier);  // the date row of report 5
    // Row 14 belongs to the report that starts at row 12, so 12 joins the selection. The document
    // stays on report 2, because a Ctrl+click chooses reports without loading them.
    EXPECT_EQ(frame->View()->SelectedReportRows(), (std::vector<int>{3, 12}));
    EXPECT_EQ(frame->Document().CurrentReport(), 2);

    ClickRow(0);
    ClickRow(7, Qt::ShiftModifier);  // rows 0..7: reports 1 to 3
    // The range covers eight rows, but only the section rows 0, 3 and 6 remain selected. Report 3
    // counts although the range stops at its second row.
    EXPECT_EQ(frame->View()->SelectedReportRows(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(frame->Document().CurrentReport(), 1);
}

TEST_F(MainFrameTest, APlainClickAfterACtrlShortcutShowsTheReport)
{
    // Ctrl+A opens a file; the Ctrl key pressed for it says nothing about the next click.
    openPath = dir.file("five_sections_mixed.sal");
    // Qt matches shortcuts against the active window, so the frame is activated before the keys
    // are sent.
    QApplication::setActiveWindow(frame.get());
    List()->setFocus();
    // Pressed with no matching release, as when a dialog opened by the shortcut takes the release.
    // A window that remembered the key as held would treat the next click as a Ctrl+click.
    QTest::keyPress(List(), Qt::Key_Control);
    QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(frame->Document().CurrentReport(), 1);
    ClickRow(6);
    EXPECT_EQ(frame->Document().CurrentReport(), 3);
    EXPECT_EQ(frame->View()->SelectedReportRows(), std::vector<int>{6});
}

TEST_F(MainFrameTest, MenusHaveDistinctAccessKeysAndCtrlOOpensAsCtrlAToo)
{
    // Within each menu no access key is used twice; the commands reached often all have one.
    const std::set<int> needKeys = {ID_EXPORT_EXCEL, ID_FILE_PRINT, ID_CONNECT};
    for (QAction* menuAction : frame->menuBar()->actions()) {
        std::set<int> keys;
        // In these two menus each item needs an access key. In the others an item may go without
        // one unless it is listed in needKeys.
        const bool wholeMenu = menuAction->text() == "&View" || menuAction->text() == "&Tool";
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator()) continue;
            // Gives Alt plus the letter marked with "&", or an empty sequence when the text marks
            // none.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (wholeMenu || needKeys.count(item->data().toInt())) {
                EXPECT_FALSE(key.isEmpty()) << item->text().toStdString();
            }
            if (!key.isEmpty()) {
                // The set is new for each menu, and insert reports false for a key already in it,
                // so the same letter may be used in two different menus.
                EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << item->text().toStdString();
            }
        }
    }
    // Ctrl+O belongs to Open alone.
    for (QAction* action : frame->findChildren<QAction*>()) {
        if (action != frame->Action(ID_FILE_OPEN)) {
            // Qt treats a shortcut shared by two enabled actions as ambiguous and triggers
            // neither, so a second owner would stop Ctrl+O from opening a file.
            EXPECT_FALSE(action->shortcuts().contains(QKeySequence("Ctrl+O"))) << action->text().toStdString();
        }
    }
    openPath = dir.file("five_sections_mixed.sal");
    QApplication::setActiveWindow(frame.get());
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(frame->Document().CurrentReport(), 1);
}

TEST_F(MainFrameTest, TheOpenDialogOffersSoundAnalyzerFiles)
{
    // With no chooser set, the window falls back on its real file dialog.
    frame->SetFileChooser({});
    QStringList filters;
    // Queued before the command because the modal dialog blocks inside Trigger; the timer then
    // fires in the dialog's own event loop.
    QTimer::singleShot(0, [&filters] {
        // If another modal widget, or none, is active, the cast gives null, the filters stay empty
        // and the check below fails.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = dialog->nameFilters();
            // Cancelling ends the dialog's loop and lets Trigger return.
            dialog->reject();
        }
    });
    Trigger(ID_FILE_OPEN);
    EXPECT_EQ(filters, QStringList{"Sound Analyzer files (*.sal)"});
    // -1 is the current report while no session is loaded; cancelling leaves it so.
    EXPECT_EQ(frame->Document().CurrentReport(), -1);
}

TEST_F(MainFrameTest, SaveAsWithSeveralReportsSelectedSavesThemRenumbered)
{
    Open();
    // Click a report, Ctrl+click another, File > Save as: the question comes.
    ClickRow(3);
    // Adds report 5 to report 2. The program numbers checked below, 1 and 0, tell which report
    // went into which section of the saved file.
    ClickRow(12, Qt::ControlModifier);
    savePath = dir.file("two.sal");
    Trigger(ID_FILE_SAVE_AS);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], "Confirm save only selected Report ?");
    const std::string saved = testing::ReadBytes(savePath);
    // Takes the ten characters from the first "Program:" after the header, such as "Program: 1". A
    // missing header gives an empty string, which fails the comparison.
    const auto programAfter = [&](const char* header) {
        const size_t at = saved.find(header);
        return at == std::string::npos ? std::string() : saved.substr(saved.find("Program:", at), 10);
    };
    EXPECT_EQ(programAfter("Section:1"), "Program: 1") << saved;
    EXPECT_EQ(programAfter("Section:2"), "Program: 0") << saved;
    // The two reports are numbered 1 and 2 in the new file, whatever their numbers in the session.
    EXPECT_EQ(saved.find("Section:3"), std::string::npos);
    // A file holding part of the session does not take the place of the session file.
    EXPECT_EQ(frame->Document().SessionFile(), dir.file("five_sections_mixed.sal"));

    // With one report selected the whole file is copied and becomes the session file.
    savePath = dir.file("copy.sal");
    // An arrow key replaces the two chosen reports with a single one.
    QTest::keyClick(List(), Qt::Key_Down);
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(testing::ReadBytes(savePath), testing::ReadBytes(kMixed));
    EXPECT_EQ(frame->Document().SessionFile(), savePath);
    // The title names the copy, where comments now go.
    EXPECT_EQ(frame->windowTitle(), "Sonara4 - SL4420  copy");
}

TEST_F(MainFrameTest, OneReportChosenWithCtrlOrTheOwnCommandSavesThatReportAlone)
{
    Open();
    const auto sections = [](const std::string& file) {
        std::vector<std::string> programs;
        // Searching on from at + 1 moves past the header just found; starting again at the same
        // place would loop forever.
        for (size_t at = file.find("Section:"); at != std::string::npos; at = file.find("Section:", at + 1))
            programs.push_back(file.substr(file.find("Program:", at), 10));
        return programs;
    };
    // Report 2 shown; Ctrl+click it away, Ctrl+click report 3: one report chosen with Ctrl.
    ClickRow(3);
    // A Ctrl+click on a selected row removes it, which leaves nothing selected until the next
    // click adds report 3.
    ClickRow(3, Qt::ControlModifier);
    ClickRow(6, Qt::ControlModifier);
    ASSERT_EQ(frame->View()->SelectedReportRows(), std::vector<int>{6});
    savePath = dir.file("third.sal");
    Trigger(ID_FILE_SAVE_AS);
    // One row is selected, as after a plain click, yet the question comes: what counts is that the
    // report was chosen with Ctrl, not how many rows are selected.
    EXPECT_EQ(prompts.questions, std::vector<std::string>{"Confirm save only selected Report ?"});
    EXPECT_EQ(sections(testing::ReadBytes(savePath)), std::vector<std::string>{"Program: 2"});
    EXPECT_EQ(frame->Document().SessionFile(), dir.file("five_sections_mixed.sal"));

    // File > Save Selected Reports As... saves the report shown alone, without a question.
    QMenu* file = frame->menuBar()->actions().front()->menu();
    EXPECT_TRUE(file->actions().contains(frame->Action(ID_FILE_SAVE_SELECTED)));
    EXPECT_EQ(frame->Action(ID_FILE_SAVE_SELECTED)->text(), "Save Selected &Reports As...");
    ClickRow(4);
    savePath = dir.file("second.sal");
    Trigger(ID_FILE_SAVE_SELECTED);
    // Still the one question from Save As above; this command adds none.
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(sections(testing::ReadBytes(savePath)), std::vector<std::string>{"Program: 1"});
    // A plain click ends the choice: Save as copies the whole session again.
    savePath = dir.file("whole.sal");
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(testing::ReadBytes(savePath), testing::ReadBytes(kMixed));
    // With nothing selected there is nothing to save alone.
    List()->clearSelection();
    // UpdateCommandUI is not called here: the disabling has to follow from the events alone.
    QApplication::processEvents();
    EXPECT_FALSE(frame->Action(ID_FILE_SAVE_SELECTED)->isEnabled());
}

TEST_F(MainFrameTest, SaveAsWorksInGraphMode)
{
    Open();
    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    // Mode 1 is the graph. The same value is checked after saving, so the save must not switch the
    // view back to the table.
    ASSERT_EQ(frame->View()->DisplayMode(), 1);
    savePath = dir.file("from_graph.sal");
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(testing::ReadBytes(savePath), testing::ReadBytes(kMixed));
    EXPECT_EQ(frame->View()->DisplayMode(), 1);
}

TEST_F(MainFrameTest, TheStatusLineShowsWhatTheLinkIsDoing)
{
    // The label is found by its object name, so renaming it in the window breaks this lookup.
    auto* line = frame->findChild<QLabel*>(QStringLiteral("promptPane"));
    ASSERT_NE(line, nullptr);
    frame->LinkPrompts()->ShowActivity("Searching for the instrument: COM1 at 19200 baud...");
    EXPECT_EQ(line->text(), "Searching for the instrument: COM1 at 19200 baud...");
    // An empty text ends the activity and brings back "Ready".
    frame->LinkPrompts()->ShowActivity("");
    EXPECT_EQ(line->text(), "Ready");
}

TEST_F(MainFrameTest, ArrowKeysInTheReportListShowTheReport)
{
    Open();
    List()->setFocus();
    List()->setCurrentItem(List()->topLevelItem(0));
    // Each arrow goes to the next or previous report (three rows), and the report follows.
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(frame->Document().CurrentReport(), 2);
    // The current index moves along with the shown report, and it lands on the section row.
    EXPECT_EQ(List()->currentIndex().row(), 3);
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(frame->Document().CurrentReport(), 4);
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(frame->Document().CurrentReport(), 3);
    QTest::keyClick(List(), Qt::Key_End);
    // End goes to the section row of the last report, not to the last row of the list.
    EXPECT_EQ(frame->Document().CurrentReport(), 5);
    QTest::keyClick(List(), Qt::Key_Down);  // already the last
    EXPECT_EQ(frame->Document().CurrentReport(), 5);
    QTest::keyClick(List(), Qt::Key_Home);
    EXPECT_EQ(frame->Document().CurrentReport(), 1);
}

TEST_F(MainFrameTest, TableTextsAndLimitMarks)
{
    Open();
    ClickRow(3);
    // FindRow gives a negative number when the text is not in the table, so each result is
    // asserted before it is used as a row.
    const int start = FindRow("Start Date-Time :");
    ASSERT_GE(start, 0);
    const int high = FindRow("67.2");
    const int low = FindRow("64.7");
    ASSERT_GE(high, 0);
    ASSERT_GE(low, 0);
    // The time of each value beside it; a block's start row shows its own date.
    EXPECT_EQ(Table()->headerData(0, Qt::Horizontal).toString(), "Value");
    EXPECT_EQ(Table()->headerData(1, Qt::Horizontal).toString(), "Time");
    EXPECT_EQ(Table()->CellText(low, 1), "2024/05/12 10:30:00");
    EXPECT_EQ(Table()->CellText(high, 1), "2024/05/12 10:30:01");
    EXPECT_EQ(Table()->CellText(FindRow("54.5"), 1), "2024/05/12 10:45:00");
    EXPECT_EQ(Table()->CellText(start, 1), "");
    // A mark is an icon in the first column, which the model supplies through the decoration role.
    const auto marked = [&](int row) { return !Table()->data(Table()->index(row, 0), Qt::DecorationRole).isNull(); };
    EXPECT_FALSE(frame->Action(ID_VIEW_LIMIT)->isEnabled());

    // Limits are kept as text. With 65 as the upper limit, 67.2 lies above it and gets a mark,
    // while 64.7 does not.
    session.m_upperLimits[0] = "65";
    frame->UpdateCommandUI();
    Trigger(ID_VIEW_LIMIT);
    EXPECT_TRUE(frame->Action(ID_VIEW_LIMIT)->isChecked());
    EXPECT_TRUE(marked(high));
    EXPECT_FALSE(marked(low));
    // A block's start row holds a caption and no level, so it stays unmarked while the limits are
    // shown.
    EXPECT_FALSE(marked(start));

    // The command is a toggle: triggering it a second time takes the marks away.
    Trigger(ID_VIEW_LIMIT);
    EXPECT_FALSE(marked(high));

    // Choosing another report turns the limit lines off.
    Trigger(ID_VIEW_LIMIT);
    ClickRow(0);
    EXPECT_FALSE(session.m_bLimitsShown);

    // A reverberation table marks its levels above the upper limit too.
    ClickRow(9);
    // Between the two levels looked up below: 95.2 is above 95 and is marked, 92.2 is not.
    session.m_upperLimits[0] = "95";
    frame->UpdateCommandUI();
    Trigger(ID_VIEW_LIMIT);
    const int loud = FindRow("95.2");
    ASSERT_GE(loud, 0);
    EXPECT_TRUE(marked(loud));
    const int quiet = FindRow("92.2");
    ASSERT_GE(quiet, 0);
    EXPECT_FALSE(marked(quiet));
}

TEST_F(MainFrameTest, CopyToClipboardGivesNumbersWithAHeaderLine)
{
    Open();
    ClickRow(3);
    // The history: a date-time and a level per line, each a whole cell a spreadsheet reads.
    Trigger(ID_COPY_CLIPBOARD_N);
    // Each line ends in CR LF, the last one too, so the split leaves an empty string at the end,
    // which the counts include.
    QStringList lines = QApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(lines.size(), 1 + 13 + 1);  // header, 13 levels, the end of the last line
    EXPECT_EQ(lines[0], "Date time\tLeq (dB)");
    EXPECT_EQ(lines[1], "2024/05/12 10:30:00\t64.7");
    EXPECT_EQ(lines[9], "2024/05/12 10:45:00\t54.5");
    // Leaves out the header and the empty last string. Each line between must parse as a date-time
    // and a number, so the start row of a block gets no line of its own.
    for (int i = 1; i < lines.size() - 1; ++i) {
        const QStringList cells = lines[i].split('\t');
        ASSERT_EQ(cells.size(), 2) << i;
        EXPECT_TRUE(QDateTime::fromString(cells[0], "yyyy/MM/dd HH:mm:ss").isValid()) << i;
        bool number = false;
        cells[1].toDouble(&number);
        EXPECT_TRUE(number) << cells[1].toStdString();
    }

    Trigger(ID_STATISTIC_TABLE);
    ASSERT_GT(Table()->rowCount(), 0);
    Trigger(ID_COPY_CLIPBOARD_N);
    lines = QApplication::clipboard()->text().split("\r\n");
    // One line for each table row, plus the header and the empty string after the last line end.
    ASSERT_EQ(lines.size(), Table()->rowCount() + 2);
    EXPECT_EQ(lines[0], "Leq (dB)\tPercentage (%)");
    EXPECT_EQ(lines[1], "30\t0");
    EXPECT_EQ(lines[2], "35\t0.4");
}

TEST_F(MainFrameTest, CloseAndClearReturnToIdle)
{
    Open();
    Trigger(ID_FILE_CLOSE);
    EXPECT_EQ(frame->windowTitle(), "Sonara4");
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_EQ(EnabledCommands(), (std::set<int>{ID_FILE_OPEN, ID_CONNECT, ID_PORT_SETTINGS}));

    Open();
    // Declining to save does not stop the command: the session is still cleared.
    prompts.answers = {false};  // do not save before clearing
    Trigger(ID_CLEAR);
    EXPECT_EQ(prompts.questions.back(), "Do you want to save current data before starting new session ?");
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(frame->View()->HeaderList()->topLevelItemCount(), 0);
    EXPECT_EQ(frame->Document().CurrentReport(), -1);
    // Clearing empties the window and the document but leaves the opened file on disk.
    EXPECT_TRUE(std::filesystem::exists(dir.file("five_sections_mixed.sal")));
    EXPECT_EQ(EnabledCommands(), (std::set<int>{ID_FILE_OPEN, ID_CONNECT, ID_PORT_SETTINGS}));
    EXPECT_FALSE(frame->Document().OpenedFromFile());
}

TEST_F(MainFrameTest, CloseBoxAsksConfirmExit)
{
    prompts.answers = {false};
    // close() returns false when the window ignores the close event, as it does after a "no".
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompts.questions.back(), "Confirm Exit ?");
    EXPECT_TRUE(frame->isVisible());

    // Also while a download runs, when the Exit command itself is greyed.
    frame->Session().m_bDownloading = true;
    frame->UpdateCommandUI();
    EXPECT_FALSE(frame->Action(ID_APP_EXIT)->isEnabled());
    prompts.answers = {true};
    EXPECT_TRUE(frame->close());
    // One question for each attempt to close, so a running download does not skip the
    // confirmation.
    EXPECT_EQ(prompts.questions.size(), 2u);
}

TEST_F(MainFrameTest, ResizingKeepsTheReportListWidthAndTheHeaderListAtTheBottom)
{
    Open();
    CReportView* view = frame->View();
    const int listWidth = view->ReportList()->width();
    // One size is larger and one smaller, so a list that grows or shrinks with the window is
    // caught either way.
    for (QSize size : {QSize(1400, 1000), QSize(600, 500)}) {
        frame->resize(size);
        // Lets pending layout work finish before the geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(view->ReportList()->width(), listWidth);
        // QRect::bottom() is the last row inside the rectangle: a list ending at the lower edge of
        // a view 500 high has bottom 499, hence the + 1. The same holds for right() below.
        EXPECT_EQ(view->HeaderList()->geometry().bottom() + 1, view->height());
        EXPECT_EQ(view->ReportTable()->geometry().right() + 1, view->width());
    }
}

TEST_F(MainFrameTest, EveryReportFitsItsListsWithoutScrollingSideways)
{
    frame->resize(900, 600);
    Open();
    CReportView* view = frame->View();
    // The section rows of reports 1 to 4. Report 5 is single data like report 1, so its kind is
    // already covered.
    for (int row : {0, 3, 6, 9}) {
        ClickRow(row);
        for (bool statistics : {false, true}) {
            // The statistics table is opened for report 2 alone, after its history table has been
            // checked.
            if (statistics && row != 3) continue;
            if (statistics) Trigger(ID_STATISTIC_TABLE);
            QApplication::processEvents();
            SCOPED_TRACE(row);
            // A maximum of 0 means the scroll bar has nowhere to go: the columns fit the width.
            EXPECT_EQ(view->HeaderList()->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(view->ReportTable()->horizontalScrollBar()->maximum(), 0);
            // No text of the header list is cut short.
            const QTreeWidgetItem* values = view->HeaderList()->topLevelItem(2);
            ASSERT_NE(values, nullptr);
            for (int c = 0; c < view->HeaderList()->columnCount(); ++c)
                EXPECT_GE(view->HeaderList()->columnWidth(c),
                          view->HeaderList()->fontMetrics().horizontalAdvance(values->text(c))) << c;
        }
    }
}

TEST_F(MainFrameTest, OldBuildNumbersItsCommandsAndReverbProgramItsOwnWay)
{
    SessionState old;
    // Set before the window is built, because the window creates its commands for the revision it
    // finds in the session.
    old.m_revision = Revision::Old;
    old.m_strWorkDir = dir.dir();
    CMainFrame oldFrame(old, prompts);
    EXPECT_NE(oldFrame.Action(ID_COPY_CLIPBOARD_O), nullptr);
    EXPECT_NE(oldFrame.Action(ID_PRINT_GRAPH_SETTING_O), nullptr);
    // The mirror of the default window, where the _N id exists and the _O id gives null.
    EXPECT_EQ(oldFrame.Action(ID_COPY_CLIPBOARD_N), nullptr);
    prompts.answers = {true};
}

}  // namespace
}  // namespace sonara4
