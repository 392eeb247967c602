#pragma once

#include <QtWidgets/QMenu>

#include <functional>
#include <string>

namespace sonara4 {

// File > Recent sessions: the sessions opened or saved last (newest first, from the working
// folder's settings file), each shown with its path; a file that is no longer there is grey.
// "Clear list" at the end empties the list. The entries are made afresh each time the menu
// opens, so that they follow other windows and a file that came back.
class RecentSessionsMenu : public QMenu {
    Q_OBJECT
public:
    using OpenSession = std::function<void(const std::string& path)>;
    // settingsPath: the settings file that keeps the list (asked each time: the working folder
    // is fixed after the window is made); open: how a chosen entry is opened; enabled:
    // whether opening is possible now (grey entries otherwise).
    RecentSessionsMenu(std::function<std::string()> settingsPath, OpenSession open, std::function<bool()> enabled,
                       QWidget* parent = nullptr);

    // Builds the entries from the settings file (the menu does it when it opens).
    void Rebuild();
    // The title and entries in the language spoken now.
    void Retranslate();

private:
    std::function<std::string()> m_settingsPath;
    OpenSession m_open;
    std::function<bool()> m_enabled;
};

}  // namespace sonara4
