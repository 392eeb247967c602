/*
 * Carries out the instrument link's requests for windows, pointer and status texts. Notices and
 * download dialogs are made on demand as children of the main window, then hidden and shown again;
 * the guarded pointers become null if a dialog is deleted. Texts for the main window leave as
 * signals. m_pointerImage records whether this object has an override cursor set, and
 * ShowBusyPointer keeps the two in step.
 */
#include "gui/dialogs/qt_link_prompts.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include "gui/dialogs/download_status_dialog.h"
#include "gui/dialogs/how_dump_dialog.h"
#include "gui/dialogs/instr_type_dialog.h"
#include "gui/dialogs/retry_conn_dialog.h"
#include "gui/dialogs/wait_elab_info_dialog.h"
#include "gui/dialogs/wait_pointer.h"

namespace sonara4 {

namespace {

// Shows a modeless window and brings it to the front.
void Present(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// Accepts null, so closing a notice that was never made does nothing. hide() passes by closeEvent
// and reject(), so hiding the dump instructions does not emit their abort signal.
void Hide(QWidget* w)
{
    if (w) w->hide();
}

}  // namespace

QtLinkPrompts::QtLinkPrompts(QWidget* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {}

QtLinkPrompts::~QtLinkPrompts()
{
    // The override cursor is application-wide and would outlast this object if it were not taken
    // back here.
    ShowBusyPointer(0);
}

void QtLinkPrompts::ShowRetryNotice()
{
    if (!m_retry) m_retry = new CRetryConnDlg(m_mainWindow);
    m_retry->ShowNow();
}

void QtLinkPrompts::CloseRetryNotice()
{
    Hide(m_retry);
}

// A cancelled file dialog gives an empty string.
std::string QtLinkPrompts::ChooseRescueFile()
{
    return QFileDialog::getSaveFileName(m_mainWindow, tr("Save the received data"),
                                        QDir::homePath() + QStringLiteral("/received_data.txt"),
                                        tr("Text files (*.txt);;All files (*)"))
        .toStdString();
}

std::string QtLinkPrompts::ChooseModel()
{
    // The search's pointer must not stay over a dialog that waits for the user.
    const int image = m_pointerImage;
    // The image is copied first because this call sets m_pointerImage to 0; the copy brings the
    // same pointer back after the dialog.
    ShowBusyPointer(0);
    CInstrTypeDlg dialog(m_mainWindow);
    dialog.exec();
    ShowBusyPointer(image);
    // Read after exec() has returned, since the model depends on how the dialog was closed.
    return dialog.Model();
}

void QtLinkPrompts::ShowBusyPointer(int image)
{
    // The old cursor is taken off before a new one is set, so at most one of ours is on the stack.
    // Image 2, then 3, then 0 gives set, restore and set, restore. A number outside 1 to 3 counts
    // as 0.
    if (m_pointerImage != 0) QApplication::restoreOverrideCursor();
    m_pointerImage = image >= 1 && image <= 3 ? image : 0;
    if (m_pointerImage != 0) QApplication::setOverrideCursor(WaitPointer(m_pointerImage));
}

void QtLinkPrompts::ShowDownloadStatus()
{
    if (!m_status) {
        m_status = new CDownloadStatusDlg(m_mainWindow);
        // Connected once, when the dialog is made. Connecting at each showing would repeat the
        // signal for one press of the button.
        connect(m_status, &CDownloadStatusDlg::stopDownloadClicked, this, &QtLinkPrompts::stopDownloadClicked);
    }
    Present(m_status);
}

void QtLinkPrompts::UpdateDownloadStatus(int records, int position)
{
    // Updates that arrive before the dialog is made are dropped; a hidden dialog still takes them.
    if (m_status) m_status->SetStatus(records, position);
}

CRetryConnDlg* QtLinkPrompts::RetryNotice() const { return m_retry; }
CDownloadStatusDlg* QtLinkPrompts::DownloadStatus() const { return m_status; }
CHowDumpDlg* QtLinkPrompts::ManualDumpInstructions() const { return m_howDump; }
CWaitElabInfoDlg* QtLinkPrompts::ProcessingNotice() const { return m_processing; }

void QtLinkPrompts::UpdateTransfer(const TransferProgress& progress)
{
    if (m_status) m_status->SetTransfer(QString::fromStdString(TransferProgressText(progress)));
}

void QtLinkPrompts::ShowActivity(const std::string& text)
{
    emit activityChanged(QString::fromStdString(text));
}

void QtLinkPrompts::CloseDownloadStatus()
{
    Hide(m_status);
}

void QtLinkPrompts::ShowManualDumpInstructions()
{
    if (!m_howDump) {
        m_howDump = new CHowDumpDlg(m_mainWindow);
        // The dialog stays open after this signal until CloseManualDumpInstructions hides it.
        connect(m_howDump, &CHowDumpDlg::abortDumpClicked, this, &QtLinkPrompts::abortDumpClicked);
    }
    Present(m_howDump);
}

void QtLinkPrompts::CloseManualDumpInstructions()
{
    Hide(m_howDump);
}

void QtLinkPrompts::PrepareProcessingNotice()
{
    if (!m_processing) m_processing = new CWaitElabInfoDlg(m_mainWindow);
    // Style and size are settled while the notice is hidden. ShowProcessingNotice comes through
    // here too, so an earlier call is optional.
    m_processing->ensurePolished();
    m_processing->adjustSize();
}

void QtLinkPrompts::ShowProcessingNotice()
{
    PrepareProcessingNotice();
    m_processing->ShowNow();
}

void QtLinkPrompts::CloseProcessingNotice()
{
    Hide(m_processing);
}

void QtLinkPrompts::SetStatusPane(LinkStatus status, const std::string& text)
{
    emit statusPaneChanged(status, QString::fromStdString(text));
}

void QtLinkPrompts::SetWindowTitle(const std::string& title)
{
    emit windowTitleChanged(QString::fromStdString(title));
}

}  // namespace sonara4
