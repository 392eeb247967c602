#pragma once

#include <map>

#include "app/session_state.h"

namespace sonara4 {

// Facts of the graph window that some rules read (graph mode only).
struct GraphFacts {
    bool windowExists = false;     // a graph window exists
    bool zoomRectActive = false;   // its plot area has a zoom rectangle drawn
    int zoomCount = 0;             // m_nZoomCount: zoom steps applied since the last Zoom -
};

// What the rules read of the session document (SessionDocument::Facts()).
struct DocumentFacts {
    bool hasData = false;         // a session file is loaded
    bool openedFromFile = false;  // m_bFileOpened: it came from Open, not from a download
    int curProgram = 0;           // m_nCurProgram
    int leqView = 0;              // m_nLeqView
};

// Everything the enabling rules read.
struct CommandRuleInputs {
    const SessionState& session;
    int displayMode = 0;           // what the view shows: 0 a table, 1 a graph or bar chart
    DocumentFacts document;
    int tableRowCount = 0;         // rows of the report table now shown
    int selectedReports = 0;       // reports selected in the report list
    GraphFacts graph;
    bool toolbarVisible = true;
    bool statusBarVisible = true;
    bool darkTheme = false;        // Option > Dark theme is on
};

struct CommandStatus {
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandStatus&) const = default;
};

// Enabled and checked state of every command of the main window, by command number.
class CommandStates {
public:
    void Set(int id, bool enabled, bool checked = false) { m_states[id] = {enabled, checked}; }
    // Unknown command numbers are reported disabled.
    CommandStatus Get(int id) const;
    bool Enabled(int id) const { return Get(id).enabled; }
    bool Checked(int id) const { return Get(id).checked; }
    const std::map<int, CommandStatus>& All() const { return m_states; }

private:
    std::map<int, CommandStatus> m_states;
};

// The one place that decides which commands are offered: a pure function of the session
// state. Menus, toolbar buttons and keyboard shortcuts all ask it; no handler tests the
// mode again. The command numbers are those of input.session.revision.
CommandStates EvaluateCommandRules(const CommandRuleInputs& input);

}  // namespace sonara4
