#pragma once

#include <string>
#include <vector>

#include "base/revision.h"
#include "base/translatable_text.h"

namespace sonara4 {

// One command of the main window: what the user sees of it. A new command is a number in
// command_ids.h, an entry here, a line of the enabling rules and its handler in the main
// window's handler table (gui/main_frame_command_handlers.cpp); its menu or toolbar place
// is in MainMenus / ToolbarButtons.
struct CommandText {
    int id = 0;
    std::string label;    // menu label with its & mnemonic; empty for separators
    std::string prompt;   // status-bar prompt; empty when the command has none
    std::string tooltip;  // toolbar tooltip
    std::string icon;     // picture of its toolbar button (a name under icons/); empty: none
};

// One drop-down menu of the menu bar; an id of 0 is a separator.
struct MenuDefinition {
    std::string title;
    std::vector<int> items;
};

// The idle prompt of the status bar (in English: the window translates it).
inline constexpr const char* kIdlePrompt = SONARA4_TR_NOOP("Command", "Ready");

// The texts below are in the user's language (English unless the desktop program installed
// a translator: see base/translatable_text.h).

// The menu bar, in order.
std::vector<MenuDefinition> MainMenus(Revision revision);
// The toolbar buttons from left; 0 is a separator.
std::vector<int> ToolbarButtons(Revision revision);
// The entry of a command of the menu bar; an entry with id 0 for an unknown number.
CommandText TextOfCommand(int id, Revision revision);

}  // namespace sonara4
