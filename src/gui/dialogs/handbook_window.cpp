/*
 * Builds a modeless window around a browser and loads the start page, all in the constructor. If
 * the page is not a file, a message with the path that was tried takes its place. Later moves
 * between pages are the browser's own work, driven by its links and the shortcuts.
 */
#include "gui/dialogs/handbook_window.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include "gui/dialogs/handbook_browser.h"
#include "ui/handbook_page.h"

namespace sonara4 {

CManualeDlg::CManualeDlg(const std::string& workDir, const std::string& handbook, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sonara4 Handbook"));
    setModal(false);
    resize(790, 560);

    m_pBrowser = new HandbookBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("browser"));
    m_pBrowser->setOpenExternalLinks(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_pBrowser);
    layout->addWidget(buttons);

    // The shortcuts belong to the dialog, so they also work while the OK button has the focus.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, m_pBrowser, &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, m_pBrowser, &QTextBrowser::forward);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Home), this), &QShortcut::activated, m_pBrowser,
            &QTextBrowser::home);

    // Override cursors form a stack, so this call needs its one restore below; both branches reach
    // it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString page = QString::fromStdString(HandbookPagePath(workDir, handbook));
    // isFile is false for a folder as well as for a missing path, so both lead to the message.
    if (!handbook.empty() && QFileInfo(page).isFile()) {
        // Loading by address gives the page a base for its relative links and style sheet.
        m_pBrowser->setSource(QUrl::fromLocalFile(page));
    } else {
        m_pBrowser->setHtml(tr("<h3>The handbook page cannot be found.</h3><p>%1</p>"
                              "<p>The page is named by the line HANDBOOK = Help_Sonara4\\HomeSA4.htm "
                              "in the file Sonara4.ini of the working folder.</p>")
                               .arg(page.toHtmlEscaped()));
    }
    QGuiApplication::restoreOverrideCursor();
    m_pBrowser->setFocus();
}

}  // namespace sonara4
