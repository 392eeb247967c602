/*
 * Fills a menu with the session paths kept in the settings file and hands a chosen one to the
 * callback given at construction. Rebuild makes the entries anew when the menu is about to show,
 * after a change of language and after clearing, reading the list and looking for the files at
 * that moment.
 */
#include "gui/recent_sessions_menu.h"

#include <filesystem>

#include "app/recent_sessions.h"

namespace sonara4 {

RecentSessionsMenu::RecentSessionsMenu(std::function<std::string()> settingsPath, OpenSession open, std::function<bool()> enabled,
                                       QWidget* parent)
    : QMenu(parent), m_settingsPath(std::move(settingsPath)),
      m_open(std::move(open)), m_enabled(std::move(enabled))
{
    setObjectName(QStringLiteral("recentSessionsMenu"));
    connect(this, &QMenu::aboutToShow, this, &RecentSessionsMenu::Rebuild);
    // This already reads the settings, so the callbacks must work while the menu is being made.
    Retranslate();
}

void RecentSessionsMenu::Retranslate()
{
    setTitle(tr("Recent sessio&ns"));
    Rebuild();
}

void RecentSessionsMenu::Rebuild()
{
    clear();
    const std::vector<std::string> paths = ReadRecentSessions(m_settingsPath());
    // Without an enabled callback, opening counts as possible.
    const bool canOpen = !m_enabled || m_enabled();
    int number = 0;
    for (const std::string& path : paths) {
        // With the error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        const bool present = std::filesystem::is_regular_file(path, ec);
        const QString text = QString::fromStdString(path);
        // The number is the entry's key; an & in a path would make another one.
        QString label = QStringLiteral("&%1  %2").arg(++number).arg(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
        // For /a&b as the first path the label is "&1  /a&&b", drawn as "1  /a&b" with 1 as its
        // key.
        QAction* action = addAction(label);
        action->setData(text);
        action->setEnabled(present && canOpen);
        action->setToolTip(present ? text : tr("%1 (not found)").arg(text));
        action->setStatusTip(action->toolTip());
        connect(action, &QAction::triggered, this, [this, path] { m_open(path); });
    }
    if (!paths.empty()) addSeparator();
    QAction* clearList = addAction(tr("Clear list"));
    clearList->setEnabled(!paths.empty());
    connect(clearList, &QAction::triggered, this, [this] {
        ClearRecentSessions(m_settingsPath());
        Rebuild();
    });
}

}  // namespace sonara4
