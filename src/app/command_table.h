#pragma once

#include <string>
#include <vector>

#include "app/revision.h"

namespace sonara4 {

// What the user sees of a command: its menu label, the status-bar prompt and the tooltip.
struct CommandText {
    int id = 0;
    std::string label;    // menu label with its & mnemonic; empty for separators
    std::string prompt;   // status-bar prompt; empty when the command has none
    std::string tooltip;  // toolbar tooltip
};

// One drop-down menu of the menu bar; an id of 0 is a separator.
struct MenuDefinition {
    std::string title;
    std::vector<int> items;
};

// The idle prompt of the status bar.
inline constexpr const char* kIdlePrompt = "Ready";

// The menu bar, in order.
std::vector<MenuDefinition> MainMenus(Revision revision);
// The toolbar buttons from left; 0 is a separator.
std::vector<int> ToolbarButtons(Revision revision);
// Texts of a command of the menu bar; a text with id 0 for an unknown number.
CommandText TextOfCommand(int id, Revision revision);

}  // namespace sonara4
