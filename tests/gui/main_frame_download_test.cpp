// The main road in the desktop program: Connect to the instrument simulator on a
// pseudo-terminal, Download, and see the report list and report 1.
#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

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
TEST(MainFrameDownload, ConnectToTheSimulatorDownloadAndShowReportOne)
{
    InitAppResources();
    testing::TempDir dir;
    QProcess sim;
    sim.setWorkingDirectory(QString::fromStdString(dir.dir()));
    sim.start(QStringLiteral(SL44_SIM_PATH), {"--model", "SL4420", "--baud", "19200", "--sections", "4"});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(sim.waitForReadyRead(5000)) << sim.readAllStandardError().toStdString();
    const QByteArray pty = sim.readLine().trimmed();
    ASSERT_FALSE(pty.isEmpty());
    qputenv("SONARA4_COM1", pty);
    qputenv("SONARA4_COM2", "/nonexistent/com2");

    SessionState session;
    session.m_strWorkDir = dir.dir();
    session.port.m_bAutoDetect = 1;
    session.port.m_strFlowCtrl = "N";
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
    sim.terminate();
    sim.waitForFinished(5000);
    qunsetenv("SONARA4_COM1");
    qunsetenv("SONARA4_COM2");
}
#endif

}  // namespace
}  // namespace sonara4
