#include "gui/dialogs/download_status_dialog.h"

#include "link/link_prompts.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace sonara4 {

CDownloadStatusDlg::CDownloadStatusDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Download Status"));
    setModal(false);

    m_records = new QLineEdit(QStringLiteral("0"), this);
    m_records->setObjectName(QStringLiteral("records"));
    m_records->setReadOnly(true);
    m_records->setAlignment(Qt::AlignRight);
    m_records->setFocusPolicy(Qt::NoFocus);

    m_transfer = new QLabel(QString::fromStdString(TransferProgressText({})), this);
    m_transfer->setObjectName(QStringLiteral("transfer"));
    // Room for a long line (tens of megabytes at a high rate) so that the dialog keeps its size.
    m_transfer->setMinimumWidth(m_transfer->fontMetrics().horizontalAdvance(
        QStringLiteral("999,999,999 bytes received, 999.9 kB/s, 999:59")));

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(260);

    m_stop = new QPushButton(QStringLiteral("Stop Download"), this);
    m_stop->setObjectName(QStringLiteral("stopDownload"));
    m_stop->setDefault(true);
    connect(m_stop, &QPushButton::clicked, this, &CDownloadStatusDlg::stopDownloadClicked);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Records downloaded"), m_records);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_transfer);
    layout->addWidget(m_progress);
    layout->addWidget(m_stop, 0, Qt::AlignHCenter);
}

void CDownloadStatusDlg::SetStatus(int records, int position)
{
    m_records->setText(QString::number(records));
    if (position >= 20) {
        m_progress->setRange(0, 20);
        m_progress->setValue(20);
    } else {
        m_progress->setRange(0, 0);
    }
}

void CDownloadStatusDlg::SetTransfer(const QString& text)
{
    m_transfer->setText(text);
}

void CDownloadStatusDlg::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous()) event->ignore();
}

}  // namespace sonara4
