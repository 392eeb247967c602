/*
 * Shows the progress of a download in a modeless dialog: a record count, a line of transfer text
 * and a bar. The constructor builds the widgets, then the owner pushes new values through
 * SetStatus and SetTransfer; the dialog fetches nothing itself.
 */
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
    setWindowTitle(tr("Download Status"));
    setModal(false);

    m_pRecords = new QLineEdit(QStringLiteral("0"), this);
    m_pRecords->setObjectName(QStringLiteral("records"));
    m_pRecords->setReadOnly(true);
    m_pRecords->setAlignment(Qt::AlignRight);
    // Display only, so it stays out of the Tab order.
    m_pRecords->setFocusPolicy(Qt::NoFocus);

    m_pTransfer = new QLabel(QString::fromStdString(TransferProgressText({})), this);
    m_pTransfer->setObjectName(QStringLiteral("transfer"));
    // Room for a long line (tens of megabytes at a high rate) so that the dialog keeps its size.
    m_pTransfer->setMinimumWidth(m_pTransfer->fontMetrics().horizontalAdvance(
        QStringLiteral("999,999,999 bytes received, 999.9 kB/s, 999:59")));

    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("progress"));
    // An equal minimum and maximum make Qt show a busy indicator instead of a percentage.
    m_pProgress->setRange(0, 0);
    m_pProgress->setTextVisible(false);
    m_pProgress->setMinimumWidth(260);

    m_pStop = new QPushButton(tr("Stop Download"), this);
    m_pStop->setObjectName(QStringLiteral("stopDownload"));
    // As the default button it also answers Enter.
    m_pStop->setDefault(true);
    connect(m_pStop, &QPushButton::clicked, this, &CDownloadStatusDlg::stopDownloadClicked);

    auto* form = new QFormLayout;
    form->addRow(tr("Records downloaded"), m_pRecords);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pTransfer);
    layout->addWidget(m_pProgress);
    layout->addWidget(m_pStop, 0, Qt::AlignHCenter);
}

void CDownloadStatusDlg::SetStatus(int records, int position)
{
    m_pRecords->setText(QString::number(records));
    // The bar has just two looks: position 19 still shows the busy indicator, 20 or more a full
    // bar. The range is set first because setValue ignores values outside it.
    if (position >= 20) {
        m_pProgress->setRange(0, 20);
        m_pProgress->setValue(20);
    } else {
        m_pProgress->setRange(0, 0);
    }
}

void CDownloadStatusDlg::SetTransfer(const QString& text)
{
    m_pTransfer->setText(text);
}

void CDownloadStatusDlg::closeEvent(QCloseEvent* event)
{
    // Spontaneous events come from the window system, such as the title bar's close button, and
    // are refused. A close() call from the program is not spontaneous and goes through.
    if (event->spontaneous()) event->ignore();
}

}  // namespace sonara4
