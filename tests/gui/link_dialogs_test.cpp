/*
 * Exercises QtLinkPrompts, through which the instrument link talks to the user. Each test calls it
 * as the link would, fetches the dialog behind the call and checks its texts, visibility and
 * reaction to keys and clicks. What the user decides comes back in two ways: stopping a download
 * or a dump is reported by a signal, while the choice of a model is the return value of a blocking
 * call.
 */
#include "gui/dialogs/qt_link_prompts.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "gui/dialogs/download_status_dialog.h"
#include "gui/dialogs/how_dump_dialog.h"
#include "gui/dialogs/instr_type_dialog.h"
#include "gui/dialogs/retry_conn_dialog.h"
#include "gui/dialogs/wait_elab_info_dialog.h"

namespace sonara4 {
namespace {

// The notice must have a label named "line"; the lookup is used without a check.
QString LineOf(QWidget* notice)
{
    return notice->findChild<QLabel*>(QStringLiteral("line"))->text();
}

class LinkDialogsTest : public ::testing::Test {
protected:
    // Declared before the prompts that receive its address, so it is built first and outlives
    // them.
    QWidget mainWindow;
    QtLinkPrompts prompts{&mainWindow};
};

TEST_F(LinkDialogsTest, NoticesShowTheirCaptionAndLineUntilClosed)
{
    prompts.ShowProcessingNotice();
    CWaitElabInfoDlg* processing = prompts.ProcessingNotice();
    ASSERT_NE(processing, nullptr);
    EXPECT_EQ(processing->windowTitle(), "Sonara4");
    EXPECT_EQ(LineOf(processing), "Processing info...please wait");
    EXPECT_TRUE(processing->isVisible());
    prompts.CloseProcessingNotice();
    // The pointer is still used after closing, as the notice is only hidden and not deleted.
    EXPECT_FALSE(processing->isVisible());

    prompts.ShowRetryNotice();
    CRetryConnDlg* retry = prompts.RetryNotice();
    EXPECT_EQ(retry->windowTitle(), "Instrument connection");
    EXPECT_EQ(LineOf(retry), "Comunication error : retrying....");
    QTest::keyClick(retry, Qt::Key_Escape);  // the user cannot dismiss it
    EXPECT_TRUE(retry->isVisible());
    prompts.CloseRetryNotice();
    EXPECT_FALSE(retry->isVisible());
    prompts.ShowRetryNotice();
    EXPECT_EQ(prompts.RetryNotice(), retry);  // made once, re-used
}

TEST_F(LinkDialogsTest, DownloadStatusShowsProgressAndForwardsStopDownload)
{
    QSignalSpy stop(&prompts, &QtLinkPrompts::stopDownloadClicked);
    prompts.ShowDownloadStatus();
    CDownloadStatusDlg* status = prompts.DownloadStatus();
    EXPECT_EQ(status->windowTitle(), "Download Status");
    // While data arrive the bar runs busy and the transfer line tells bytes, rate and time.
    auto* bar = status->findChild<QProgressBar*>(QStringLiteral("progress"));
    prompts.UpdateDownloadStatus(1234, 6);
    prompts.UpdateTransfer({74040, 6500});
    // A maximum of 0 together with a minimum of 0 puts a QProgressBar in its busy look, with no
    // percentage.
    EXPECT_EQ(bar->maximum(), 0);
    // 74040 bytes in 6500 ms are about 11391 bytes a second, shown as 11.4 kB/s with 1000 bytes to
    // the kB. The 6.5 seconds are cut, not rounded, to 0:06.
    EXPECT_EQ(status->findChild<QLabel*>(QStringLiteral("transfer"))->text(), "74,040 bytes received, 11.4 kB/s, 0:06");
    prompts.UpdateDownloadStatus(4150, 20);
    EXPECT_EQ(status->findChild<QLineEdit*>(QStringLiteral("records"))->text(), "4150");
    EXPECT_EQ(status->findChild<QProgressBar*>(QStringLiteral("progress"))->value(), 20);

    QTest::keyClick(status, Qt::Key_Escape);
    EXPECT_TRUE(status->isVisible());
    // Esc must neither close the window nor count as a stop; only the button sends the signal.
    EXPECT_EQ(stop.count(), 0);
    QTest::mouseClick(status->findChild<QPushButton*>(QStringLiteral("stopDownload")), Qt::LeftButton);
    EXPECT_EQ(stop.count(), 1);
    EXPECT_TRUE(status->isVisible());  // the owner closes it, after asking
    prompts.CloseDownloadStatus();
    EXPECT_FALSE(status->isVisible());
}

TEST_F(LinkDialogsTest, ManualDumpInstructionsAbortByButtonOrEsc)
{
    QSignalSpy abort(&prompts, &QtLinkPrompts::abortDumpClicked);
    prompts.ShowManualDumpInstructions();
    CHowDumpDlg* howDump = prompts.ManualDumpInstructions();
    EXPECT_EQ(howDump->windowTitle(), "Activate the dump on your instrument");
    EXPECT_EQ(howDump->findChild<QLabel*>(QStringLiteral("step1"))->text(), "1) Select  PROG 6 on your instrument .");
    QTest::keyClick(howDump, Qt::Key_Escape);
    QTest::mouseClick(howDump->findChild<QPushButton*>(QStringLiteral("abortDump")), Qt::LeftButton);
    // Here, unlike in the download window, Esc does count: one signal comes from the key and one
    // from the button.
    EXPECT_EQ(abort.count(), 2);
    prompts.CloseManualDumpInstructions();
    EXPECT_FALSE(howDump->isVisible());
}

TEST_F(LinkDialogsTest, ModelChoiceTakesTheSelectionOnlyWithOk)
{
    struct Case {
        bool chooseSecond;
        int closeKey;
        const char* model;
    };
    // The first case shows that SL4410 is preselected. The last one selects SL4420 and leaves with
    // Esc, and must give SL4410 although the case before it ended with SL4420, so neither the
    // abandoned selection nor the previous answer is used.
    const Case cases[] = {
        {false, Qt::Key_Return, "SL4410"},
        {true, Qt::Key_Return, "SL4420"},
        {true, Qt::Key_Escape, "SL4410"},
    };
    for (const Case& c : cases) {
        // ChooseModel blocks until its dialog closes, so the steps are queued beforehand and run
        // inside the dialog's own event loop. The reference to the case stays valid because the
        // call returns only after that.
        QTimer::singleShot(0, [&c] {
            auto* dialog = qobject_cast<CInstrTypeDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Insert Instrument Type");
            dialog->activateWindow();
            // The window has to be active before keys are sent, as the arrow key acts on the
            // focused radio button.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            // The arrow keys move between the two buttons.
            if (c.chooseSecond) QTest::keyClick(dialog->findChild<QRadioButton*>("sl4410"), Qt::Key_Down);
            EXPECT_EQ(dialog->findChild<QRadioButton*>("sl4420")->isChecked(), c.chooseSecond);
            QTest::keyClick(dialog, static_cast<Qt::Key>(c.closeKey));
        });
        EXPECT_EQ(prompts.ChooseModel(), c.model);
    }
}

TEST_F(LinkDialogsTest, StatusPaneAndTitleGoToTheMainWindow)
{
    QSignalSpy pane(&prompts, &QtLinkPrompts::statusPaneChanged);
    QSignalSpy title(&prompts, &QtLinkPrompts::windowTitleChanged);
    prompts.SetStatusPane(LinkStatus::Failed, "Error : connection failure");
    prompts.SetWindowTitle("Sonara4 - SL4420");
    ASSERT_EQ(pane.count(), 1);
    // The signal carries the status first and the text second, hence index 1; the title signal has
    // its text at index 0.
    EXPECT_EQ(pane.at(0).at(1).toString(), "Error : connection failure");
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title.at(0).at(0).toString(), "Sonara4 - SL4420");
}

}  // namespace
}  // namespace sonara4
