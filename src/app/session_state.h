#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/instrument.h"
#include "link/link_state.h"

namespace sonara4 {

// The state every window of the program reads besides the session document: the
// instrument link's state (revision, working folder, model, port settings, connected,
// downloading), the instrument descriptor, the limits and the handbook page. One per
// process. What is loaded (file, report list, report shown) is the session document's.
struct SessionState : LinkState {
    bool m_bLimitsShown = false;
    std::vector<std::string> m_lowerLimits;
    std::vector<std::string> m_upperLimits;
    int m_nLastStartRow = 0;       // table row of the last start date the graph readout passed
    std::string m_strHandbook;     // handbook start page, relative to m_strWorkDir
    std::unique_ptr<CSL_Instrument> m_pInstrument;

    int ReverbProgram() const { return sonara4::ReverbProgram(revision); }

    // A new descriptor for model; the per-channel limits are resized to its channel
    // count and emptied (as Connect and File Open do).
    void ResetInstrument(const std::string& model);
};

// What the user is doing at the moment: the main window's flags.
struct MainFrameState {
    bool m_bReportChanged = false;  // the report shown changed since the graphs were last fed
    int m_nDisplayMode = 0;      // 0 a table is shown, 1 a graph or bar chart
    int m_nZoomCount = 0;        // zoom steps applied to the graph since the last Zoom -
};

}  // namespace sonara4
