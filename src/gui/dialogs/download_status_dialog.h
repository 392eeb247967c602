#pragma once

#include <QtWidgets/QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace sonara4 {

// "Download Status": the records downloaded so far and a progress bar of 0..20, with the
// button "Stop Download". Its close box and Esc do nothing: only the button or the end
// of the download ends it.
class CDownloadStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDownloadStatusDlg(QWidget* parent = nullptr);

    void SetStatus(int records, int position);

    void reject() override {}

signals:
    void stopDownloadClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* m_records;
    QProgressBar* m_progress;
    QPushButton* m_stop;
};

}  // namespace sonara4
