#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include "link/link_prompts.h"

namespace sonara4 {

class CDownloadStatusDlg;
class CHowDumpDlg;
class CInstrTypeDlg;
class CRetryConnDlg;
class CWaitElabInfoDlg;

// The instrument link's windows in the desktop program: the modeless notices and download
// dialogs, owned by the main window, each made the first time it is shown and re-used.
// What belongs to the main window itself (status pane, title) is handed on by signals, and
// so are the buttons the user presses in the download dialogs.
class QtLinkPrompts : public QObject, public ILinkPrompts {
    Q_OBJECT
public:
    explicit QtLinkPrompts(QWidget* mainWindow);
    ~QtLinkPrompts() override;

    void ShowRetryNotice() override;
    void CloseRetryNotice() override;
    std::string ChooseModel() override;
    std::string ChooseRescueFile() override;
    void ShowBusyPointer(int image) override;
    void ShowDownloadStatus() override;
    void UpdateDownloadStatus(int records, int position) override;
    void CloseDownloadStatus() override;
    void UpdateTransfer(const TransferProgress& progress) override;
    void ShowActivity(const std::string& text) override;
    void ShowManualDumpInstructions() override;
    void CloseManualDumpInstructions() override;
    void ShowProcessingNotice() override;
    void CloseProcessingNotice() override;
    // Builds the processing notice beforehand, hidden, so that its first showing (at the
    // first Open) only has to paint it.
    void PrepareProcessingNotice();
    void SetStatusPane(LinkStatus status, const std::string& text) override;
    void SetWindowTitle(const std::string& title) override;

    // The dialogs once made (null before), for the main window and for pictures of them.
    CRetryConnDlg* RetryNotice() const;
    CDownloadStatusDlg* DownloadStatus() const;
    CHowDumpDlg* ManualDumpInstructions() const;
    CWaitElabInfoDlg* ProcessingNotice() const;

signals:
    void statusPaneChanged(sonara4::LinkStatus status, const QString& text);
    void windowTitleChanged(const QString& title);
    // What the link is doing, for the status bar; empty when it is idle again.
    void activityChanged(const QString& text);
    void stopDownloadClicked();
    void abortDumpClicked();

private:
    QPointer<QWidget> m_mainWindow;
    QPointer<CRetryConnDlg> m_retry;
    QPointer<CDownloadStatusDlg> m_status;
    QPointer<CHowDumpDlg> m_howDump;
    QPointer<CWaitElabInfoDlg> m_processing;
    int m_pointerImage = 0;  // 0: the normal pointer
};

}  // namespace sonara4
