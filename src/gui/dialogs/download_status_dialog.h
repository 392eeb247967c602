#pragma once

#include <QtWidgets/QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace sonara4 {

// "Download Status": the records downloaded so far, the bytes, rate and time of the
// transfer, a bar that moves while data arrive (the size of a dump is not known before its
// end, so the bar runs as a busy bar and fills when the dump is complete), and the button
// "Stop Download". Its close box and Esc do nothing: only the button or the end of the
// download ends it.
class CDownloadStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDownloadStatusDlg(QWidget* parent = nullptr);

    // position 20: the dump is complete.
    void SetStatus(int records, int position);
    void SetTransfer(const QString& text);

    void reject() override {}

signals:
    void stopDownloadClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* m_pRecords;
    QLabel* m_pTransfer;
    QProgressBar* m_pProgress;
    QPushButton* m_pStop;
};

}  // namespace sonara4
