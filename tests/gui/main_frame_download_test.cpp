// The main road in the desktop program: Connect to the instrument simulator on a
// pseudo-terminal, Download, and see the report list and report 1.
#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/command_ids.h"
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
    SimulatedInstrument(const testing::TempDir& dir, const QStringList& args)
    {
        sim.setWorkingDirectory(QString::fromStdString(dir.dir()));
        sim.start(QStringLiteral(SL44_SIM_PATH), QStringList{"--model", "SL4420", "--baud", "19200"} + args);
        started = sim.waitForStarted(5000) && sim.waitForReadyRead(5000);
        const QByteArray pty = sim.readLine().trimmed();
        started = started && !pty.isEmpty();
        qputenv("SONARA4_COM1", pty);
        qputenv("SONARA4_COM2", "/nonexistent/com2");
    }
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
    session.port.m_bAutoDetect = 1;
    session.port.m_strFlowCtrl = "N";
    return session;
}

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
        EXPECT_EQ(frame.StatusPane()->text(), "Connected to COM1 19200 8,N,1");
        EXPECT_EQ(frame.StatusPane()->palette().color(QPalette::Window), QColor(0, 255, 0));
        ASSERT_TRUE(frame.Action(ID_DOWNLOAD)->isEnabled());

        frame.Action(ID_DOWNLOAD)->trigger();
        EXPECT_FALSE(frame.Action(ID_DISCONNECT)->isEnabled());  // downloading
        EXPECT_FALSE(frame.Action(ID_APP_EXIT)->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.Session().m_bDownloading; }, 60000));

        EXPECT_NE(std::find(prompts.messages.begin(), prompts.messages.end(), "Dump Complete"),
                  prompts.messages.end());
        CSonara4_NView* view = frame.View();
        ASSERT_EQ(view->ReportList()->topLevelItemCount(), 12);
        EXPECT_EQ(view->ReportList()->topLevelItem(9)->text(0), "Section: 4");
        EXPECT_EQ(frame.Document().CurrentReport(), 1);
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
        prompts.answers.assign(4, true);
    }
}

TEST(MainFrameDownload, ACutOffDumpSaysItsLastReportIsIncomplete)
{
    InitAppResources();
    testing::TempDir dir;
    SimulatedInstrument instrument(dir, {"--sections", "3", "--mode", "drop-after:1500"});
    ASSERT_TRUE(instrument.started) << instrument.sim.readAllStandardError().toStdString();

    SessionState session = SearchingSession(dir);
    testing::RecordingPrompts prompts;
    CMainFrame frame(session, prompts);
    frame.show();
    frame.Action(ID_CONNECT)->trigger();
    ASSERT_TRUE(frame.Session().m_bConnected);
    frame.Action(ID_DOWNLOAD)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.Session().m_bDownloading; }, 60000));

    const int reports = frame.Document().ReportCount();
    ASSERT_GE(reports, 2) << "the cut must fall after the first report";
    auto* line = frame.findChild<QLabel*>(QStringLiteral("promptPane"));
    ReportListWidget* list = frame.View()->ReportList();
    list->clearSelection();
    list->topLevelItem((reports - 1) * 3)->setSelected(true);
    emit list->clicked(false);
    EXPECT_EQ(frame.Document().CurrentReport(), reports);
    EXPECT_EQ(line->text().toStdString(),
              "Report " + std::to_string(reports) + " is incomplete: the download was cut off before its end.");
    list->clearSelection();
    list->topLevelItem(0)->setSelected(true);
    emit list->clicked(false);
    EXPECT_EQ(line->text(), "Ready");
    prompts.answers.assign(4, true);
}
#endif

}  // namespace
}  // namespace sonara4
