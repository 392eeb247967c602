/*
 * Works out the state of each main window command from one set of inputs. EvaluateCommandRules
 * first names the conditions that several rules share, then stores one status per command number
 * in a CommandStates, which callers query by number. It changes nothing in the session, so it has
 * to be called again after a change in any input.
 */
#include "app/command_rules.h"

#include <string>

#include "app/command_ids.h"

namespace sonara4 {

CommandStatus CommandStates::Get(int id) const
{
    const auto it = m_states.find(id);
    // find, unlike operator[], adds no entry for a number that is asked for but was never set.
    return it == m_states.end() ? CommandStatus{} : it->second;
}

CommandStates EvaluateCommandRules(const CommandRuleInputs& in)
{
    const SessionState& s = in.session;
    const DocumentFacts& d = in.document;
    const bool idle = !s.m_bDownloading;            // no download runs
    const bool data = d.hasData;
    const bool connected = s.m_bConnected;
    const bool table = in.displayMode == 0;
    const bool graph = in.displayMode == 1;
    const bool rows = in.tableRowCount > 0;
    const int program = d.curProgram;
    const bool leq = program == 1;
    const bool reverb = program == s.ReverbProgram();
    const bool history = d.leqView == 0;
    const bool statistic = d.leqView == 1;
    const bool work = idle && data;                  // not downloading, data present

    CommandStates c;
    // Opening a file and connecting both require that there is neither data nor a connection, so
    // either one rules out the other until the session is cleared or closed, or the instrument
    // disconnected.
    c.Set(ID_FILE_OPEN, idle && !data && !connected);
    // Save as copies the session file, whatever view of it is shown.
    c.Set(ID_FILE_SAVE_AS, work);
    c.Set(ID_FILE_SAVE_SELECTED, work && in.selectedReports > 0);
    c.Set(ID_EXPORT_EXCEL, work && program != 0 && rows);
    c.Set(ID_EXPORT_SESSION_REPORT, work);
    c.Set(ID_FILE_CLOSE, work && !connected && d.openedFromFile);
    c.Set(ID_FILE_PRINT, work);
    c.Set(ID_FILE_PRINT_SETUP, idle);
    // Only this revision's number is set; the other number of the pair then reads as disabled.
    c.Set(PrintGraphSettingCommand(s.m_revision), true);
    c.Set(ID_APP_EXIT, idle);

    c.Set(ID_CONNECT, idle && !connected && !data);
    c.Set(ID_DISCONNECT, idle && connected);
    c.Set(ID_DOWNLOAD, idle && connected && !data);
    c.Set(ID_STOP_DOWNLOAD, false);  // carried by the download status dialog's button
    c.Set(ID_CLEAR, work);
    c.Set(ID_RECOVER, idle && connected && !data);

    bool historyTable = false;
    bool historyGraph = false;
    if (leq) {
        // The history table is offered from both statistic views and from the history graph, but
        // not while it is already shown. The graph is offered only from its own table, and only
        // when that has rows.
        historyTable = (statistic || (history && graph)) && work;
        historyGraph = history && table && work && rows;
    } else if (reverb) {
        historyTable = graph;
        historyGraph = table && rows;
    }
    c.Set(ID_HISTORY_TABLE, historyTable);
    c.Set(ID_HISTORY_GRAPH, historyGraph);
    c.Set(ID_STATISTIC_TABLE, leq && (history || (statistic && graph)) && work);
    c.Set(ID_STATISTIC_GRAPH, leq && statistic && table && work && rows);
    c.Set(ID_SPECTRUM_TABLE, program == 2 && graph && work);
    c.Set(ID_SPECTRUM_GRAPH, program == 2 && table && work && rows);

    c.Set(ID_VIEW_TOOLBAR, true, in.toolbarVisible);
    c.Set(ID_VIEW_STATUS_BAR, true, in.statusBarVisible);

    c.Set(CopyToClipboardCommand(s.m_revision), work);
    const bool limits = work && ((leq && history) || reverb);
    c.Set(ID_SET_LIMIT, limits);
    // The check mark follows m_bLimitsShown even while the command is disabled.
    c.Set(ID_VIEW_LIMIT, limits && s.AnyLimitSet(), s.m_bLimitsShown);
    c.Set(ID_COMMENTS, work);

    // Zooming acts on the plot of a line graph only: while a bar chart is shown (a graph window
    // of another report may still exist behind it, with its zoom band) the zoom is grey.
    const bool lineGraph = (leq && history) || reverb;
    const bool zoomable = in.graph.windowExists && work && graph && lineGraph;
    c.Set(ID_ZOOM_IN, zoomable && in.graph.zoomRectActive);
    // At most one zoom command is enabled. With a rectangle drawn it is Zoom +, even after two
    // earlier zoom steps; once the rectangle is gone, those two steps enable Zoom -.
    c.Set(ID_ZOOM_OUT, zoomable && !in.graph.zoomRectActive && in.graph.zoomCount > 0);

    c.Set(ID_PORT_SETTINGS, !connected);
    c.Set(ID_DARK_THEME, true, in.darkTheme);
    c.Set(ID_APP_ABOUT, true);
    c.Set(ID_LICENCE, true);
    c.Set(ID_HANDBOOK, true);
    return c;
}

}  // namespace sonara4
