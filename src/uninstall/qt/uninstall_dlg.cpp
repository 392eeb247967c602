/*
 * Asks for confirmation in a small dialog, then runs the whole removal in one call when OK is
 * pressed. The progress bar is played afterwards, as a timed display, and a message reports the
 * outcome before the dialog closes. The result stays in m_result for the caller to read once the
 * dialog has ended.
 */
#include "uninstall/qt/uninstall_dlg.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "uninstall/uninstall_texts.h"

namespace sonara4 {

// The language is read through m_places, since the places parameter has already been moved from;
// this relies on m_places being declared before m_language. It is settled before anything is
// removed, so the final report speaks the same language as the question.
CUninstallDlg::CUninstallDlg(RemovalPlaces places, IUserPrompts& prompts, double pauseScale, QWidget* parent)
    : QDialog(parent), m_places(std::move(places)), m_prompts(prompts), m_fPauseScale(pauseScale),
      m_language(InstalledLanguage(m_places.installFolder))
{
    const UninstallTexts& t = UninstallTextsFor(m_language);
    setWindowTitle(QString::fromUtf8(t.caption));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/sonara4.svg")).pixmap(64, 64));
    row->addWidget(picture);
    auto* question = new QLabel(QString::fromUtf8(t.question), this);
    row->addWidget(question, 1);
    layout->addLayout(row);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 6);
    m_pProgress->setValue(0);
    layout->addWidget(m_pProgress);
    auto* buttons = new QDialogButtonBox(this);
    m_pOk = buttons->addButton(QString::fromUtf8(t.ok), QDialogButtonBox::AcceptRole);
    m_pCancel = buttons->addButton(QString::fromUtf8(t.cancel), QDialogButtonBox::RejectRole);
    m_pOk->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CUninstallDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CUninstallDlg::reject);
}

void CUninstallDlg::accept()
{
    // Both buttons stay disabled from here on, so the removal can't be started twice or cancelled
    // halfway.
    m_pOk->setEnabled(false);
    m_pCancel->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_result = RunUninstall(m_places);
    if (m_result.listFound) {
        // Seven steps of 300 ms take about 2.1 seconds at a scale of 1.0. Without a list the bar
        // stays at 0, but the report is still shown.
        for (int position = 0; position <= 6; ++position) {
            m_pProgress->setValue(position);
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(300 * m_fPauseScale), &loop, &QEventLoop::quit);
            // The local loop lets the bar repaint during the pause, while holding back keys and
            // clicks that could close the dialog.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    QApplication::restoreOverrideCursor();
    m_prompts.ShowMessage(UninstallReport(m_result, m_places.installFolder.string(), m_language),
                          m_result.Complete() ? MessageIcon::Information : MessageIcon::Warning);
    QDialog::accept();
}


}  // namespace sonara4
