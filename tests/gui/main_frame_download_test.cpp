// The main road in the desktop program: Connect to the instrument simulator on a
// pseudo-terminal, Download, and see the report list and report 1.
#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/command_ids.h"
#include "data/session_file_commands.h"
#include "gui/dialogs/download_status_dialog.h"
#include "gui/dialogs/qt_link_prompts.h"
#include "gui/connection_pane.h"
#include "gui/main_frame.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "gui/app_resources.h"
#include "gui/report_table_model.h"
#include "gui/report_view.h"

namespace sonara4 {
namespace {

#ifdef SL44_SIM_PATH
// sl44-sim on a pseudo-terminal that the program finds as COM1 (COM2 does not exist).
class SimulatedInstrument {
public:
    // Blocks until the simulator has written its first line, which is taken as the path of its
    // pseudo-terminal and published in SONARA4_COM1. The object must therefore exist before a
    // window connects.
    SimulatedInstrument(const testing::TempDir& dir, const QStringList& args)
    {
        sim.setWorkingDirectory(QString::fromStdString(dir.dir()));
        sim.start(QStringLiteral(SL44_SIM_PATH), QStringList{"--model", "SL4420", "--baud", "19200"} + args);
        // The && skips the second wait when the process did not start, so a missing simulator
        // costs one wait of 5 s at most and not two.
        started = sim.waitForStarted(5000) && sim.waitForReadyRead(5000);
        const QByteArray pty = sim.readLine().trimmed();
        // A simulator that runs but prints a blank first line counts as not started, since there
        // is no path to connect to.
        started = started && !pty.isEmpty();
        qputenv("SONARA4_COM1", pty);
        qputenv("SONARA4_COM2", "/nonexistent/com2");
    }
    // The variables belong to the whole test process, so they are removed here; otherwise a later
    // test would find the path of a pseudo-terminal that has gone.
    ~SimulatedInstrument()
    {
        sim.terminate();
        sim.waitForFinished(5000);
        qunsetenv("SONARA4_COM1");
        qunsetenv("SONARA4_COM2");
    }
    bool started = false;
    QProcess sim;
};

SessionState SearchingSession(const testing::TempDir& dir)
{
    SessionState session;
    session.m_strWorkDir = dir.dir();
    session.m_port.m_bAutoDetect = true;
    session.m_port.m_strFlowCtrl = "N";
    return session;
}

// The desktop program connected to a simulator started with args, with Download triggered.
struct DownloadingWindow {
    // The comma expression runs InitAppResources first and then yields dir, so the resources are
    // set up before the simulator starts. The remaining members are built only after the simulator
    // has answered or timed out.
    explicit DownloadingWindow(const QStringList& args) : instrument((InitAppResources(), dir), args) {}
    // False (with the reason in the test's output) when the program did not get as far.
    bool Start()
    {
        if (!instrument.started) {
            // ADD_FAILURE records the reason and carries on, hence the explicit return. A gtest
            // ASSERT cannot be used here, because it returns void and Start returns bool.
            ADD_FAILURE() << instrument.sim.readAllStandardError().toStdString();
            return false;
        }
        frame.show();
        frame.Action(ID_CONNECT)->trigger();
        // Connecting is finished when trigger() returns, so the flag can be read at once. Download
        // only begins in its trigger: Start returns with the dump still running, and the caller
        // has to run the event loop to see its end.
        if (!frame.Session().m_bConnected) return false;
        frame.Action(ID_DOWNLOAD)->trigger();
        return frame.Session().m_bDownloading;
    }
    // The body runs before any member is destroyed, so the answers are ready when the frame goes.
    ~DownloadingWindow() { prompts.answers.assign(4, true); }  // "Confirm Exit ?"

    // The order of these members matters. The simulator and the session need dir's path, and the
    // frame uses session and prompts. Destruction runs backwards: the window first, then the
    // simulator, and the folder last.
    testing::TempDir dir;
    SimulatedInstrument instrument;
    SessionState session = SearchingSession(dir);
    testing::RecordingPrompts prompts;
    CMainFrame frame{session, prompts};
};

TEST(MainFrameDownload, ConnectToTheSimulatorDownloadAndShowReportOne)
{
    InitAppResources();
    testing::TempDir dir;
    SimulatedInstrument instrument(dir, {"--sections", "4"});
    ASSERT_TRUE(instrument.started) << instrument.sim.readAllStandardError().toStdString();

    SessionState session = SearchingSession(dir);
    testing::RecordingPrompts prompts;
    {
        CMainFrame frame(session, prompts);
        frame.show();

        frame.Action(ID_CONNECT)->trigger();
        EXPECT_TRUE(frame.Session().m_bConnected);
        EXPECT_EQ(frame.windowTitle(), "Sonara4 - SL4420");
        // No port or speed was set in the session, only automatic detection: COM1 is the port that
        // exists, and 19200 is the --baud given to the simulator.
        EXPECT_EQ(frame.StatusPane()->text(), "Connected to COM1 19200 8,N,1");
        EXPECT_EQ(frame.StatusPane()->palette().color(QPalette::Window), QColor(0, 255, 0));
        ASSERT_TRUE(frame.Action(ID_DOWNLOAD)->isEnabled());

        // trigger() returns with the dump under way, so the next two checks see the commands as
        // they are during a download. qWaitFor then runs the event loop, for up to 60 s, until the
        // flag falls.
        frame.Action(ID_DOWNLOAD)->trigger();
        EXPECT_FALSE(frame.Action(ID_DISCONNECT)->isEnabled());  // downloading
        EXPECT_FALSE(frame.Action(ID_APP_EXIT)->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.Session().m_bDownloading; }, 60000));

        EXPECT_NE(std::find(prompts.messages.begin(), prompts.messages.end(), "Dump Complete"),
                  prompts.messages.end());
        CReportView* view = frame.View();
        // Each report takes three rows in the list, so 4 sections give 12 rows, and section 4
        // begins at row (4 - 1) * 3 = 9.
        ASSERT_EQ(view->ReportList()->topLevelItemCount(), 12);
        EXPECT_EQ(view->ReportList()->topLevelItem(9)->text(0), "Section: 4");
        EXPECT_EQ(frame.Document().CurrentReport(), 1);
        // Report 1, shown, is the one highlighted, and the list has the keyboard.
        EXPECT_EQ(view->SelectedReportRows(), std::vector<int>{0});
        EXPECT_EQ(frame.focusWidget(), view->ReportList());
        EXPECT_GT(view->HeaderList()->topLevelItemCount(), 0);
        EXPECT_GT(view->TableModel()->rowCount(), 0);
        EXPECT_EQ(frame.Document().SessionFile(), dir.file("SADumpFile.sal"));
        // Connected with downloaded data: Disconnect and the data commands, no Open or Close.
        EXPECT_TRUE(frame.Action(ID_DISCONNECT)->isEnabled());
        EXPECT_TRUE(frame.Action(ID_FILE_SAVE_AS)->isEnabled());
        EXPECT_FALSE(frame.Action(ID_FILE_OPEN)->isEnabled());
        EXPECT_FALSE(frame.Action(ID_FILE_CLOSE)->isEnabled());

        frame.Action(ID_DISCONNECT)->trigger();
        EXPECT_EQ(frame.StatusPane()->text(), "Disconnected");
        EXPECT_FALSE(frame.Action(ID_FILE_CLOSE)->isEnabled());
        EXPECT_TRUE(frame.Action(ID_PORT_SETTINGS)->isEnabled());

        // The download is the working folder's SADumpFile.sal alone: a new download asks to
        // save it first, as Clear does (cancelling the save dialog starts nothing).
        std::string saveTo;
        // saveTo is captured by reference, so assigning a path to it further down changes the
        // chooser's answer without setting a new one.
        frame.SetFileChooser([&](FileDialogKind) { return saveTo; });
        prompts.questions.clear();
        frame.OnDownload();
        EXPECT_EQ(prompts.questions, std::vector<std::string>{kSaveBeforeNewSessionQuestion});
        EXPECT_FALSE(frame.Session().m_bDownloading);
        // Exit offers the same; the copy is made before the window goes.
        saveTo = dir.file("kept.sal");
        prompts.questions.clear();
        // One answer for each question, in the order in which they are expected below: leave, then
        // save.
        prompts.answers = {true, true};
        EXPECT_TRUE(frame.close());
        EXPECT_EQ(prompts.questions,
                  (std::vector<std::string>{"Confirm Exit ?", "The downloaded data has not been saved.\n"
                                                              "Do you want to save it before exiting ?"}));
        // Comparing the bytes shows that the copy was complete by the time close() returned.
        EXPECT_EQ(testing::ReadBytes(saveTo), testing::ReadBytes(dir.file("SADumpFile.sal")));
        prompts.answers.assign(4, true);
    }
}

TEST(MainFrameDownload, AStopQuestionOvertakenByTheDumpsEndIsClosedAndTheCommandsFollowTheData)
{
    DownloadingWindow window({"--sections", "3"});
    ASSERT_TRUE(window.Start());
    CMainFrame& frame = window.frame;
    testing::RecordingPrompts& prompts = window.prompts;
    // Stop Download; the question stays open until the dump has ended, then Yes.
    prompts.whileAsking = [&](const std::string&) {
        // This runs inside the click on the stop button. The event loop turns while the question
        // is open, so the dump reaches its end before the question gets its answer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.Session().m_bDownloading; }, 60000));
    };
    prompts.answers = {true};
    auto* stop = frame.LinkPrompts()->DownloadStatus()->findChild<QPushButton*>(QStringLiteral("stopDownload"));
    ASSERT_NE(stop, nullptr);
    QTest::mouseClick(stop, Qt::LeftButton);
    // Cleared so that a question asked later, such as the one on exit, does not run the wait
    // again.
    prompts.whileAsking = nullptr;

    EXPECT_EQ(prompts.withdrawn, std::vector<std::string>{"Confirm stop downloading ?"});
    // The Yes came too late to stop anything, so the message that tells the user to stop the
    // instrument must not appear, and all three sections are kept.
    EXPECT_EQ(std::count(prompts.messages.begin(), prompts.messages.end(),
                         "Press start button on your instrument to stop sending data"),
              0);
    EXPECT_EQ(frame.Document().ReportCount(), 3);
    EXPECT_EQ(frame.Document().SessionFile(), window.dir.file("SADumpFile.sal"));
    for (int id : {ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_CLEAR, ID_COMMENTS})
        EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
    EXPECT_FALSE(frame.Action(ID_DOWNLOAD)->isEnabled());
}

TEST(MainFrameDownload, ACutOffDumpSaysItsLastReportIsIncomplete)
{
    // The line goes, or the instrument hangs inside a report.
    for (const char* mode : {"drop-after:1500", "stall-after:1500"}) {
        SCOPED_TRACE(mode);
        // Each mode gets its own window, folder and simulator; the previous ones are gone by the
        // end of the loop's body, so the port variables never name two simulators.
        DownloadingWindow window({"--sections", "3", "--mode", mode});
        ASSERT_TRUE(window.Start());
        CMainFrame& frame = window.frame;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.Session().m_bDownloading; }, 60000));

        // The count depends on where the cut falls, so it is read and not fixed. At least two
        // reports are needed for the last one to differ from report 1, which serves below as the
        // complete one.
        const int reports = frame.Document().ReportCount();
        ASSERT_GE(reports, 2) << "the cut must fall after the first report";
        auto* line = frame.findChild<QLabel*>(QStringLiteral("promptPane"));
        ReportListWidget* list = frame.View()->ReportList();
        list->clearSelection();
        // With three rows to a report, the last of 2 reports starts at row (2 - 1) * 3 = 3. The
        // row is selected before the signal is emitted by hand, in place of a mouse click.
        list->topLevelItem((reports - 1) * 3)->setSelected(true);
        emit list->clicked(false);
        EXPECT_EQ(frame.Document().CurrentReport(), reports);
        EXPECT_EQ(line->text().toStdString(),
                  "Report " + std::to_string(reports) + " is incomplete: the download was cut off before its end.");
        list->clearSelection();
        list->topLevelItem(0)->setSelected(true);
        emit list->clicked(false);
        // The warning belongs to the report shown and not to the whole session: going back to
        // report 1 removes it.
        EXPECT_EQ(line->text(), "Ready");
    }
}
#endif

}  // namespace
}  // namespace sonara4
