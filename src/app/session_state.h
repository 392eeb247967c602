#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/instrument.h"
#include "link/link_state.h"

namespace sonara4 {

// The state every window of the program reads besides the session document: the
// instrument link's state (revision, working folder, model of the instrument connected,
// port settings, connected, downloading), the instrument descriptor, the limits and the
// handbook page. One per process. What is loaded (file, its model, report list, report
// shown) is the session document's.
struct SessionState : LinkState {
    bool m_bLimitsShown = false;
    std::vector<std::string> m_lowerLimits;
    std::vector<std::string> m_upperLimits;
    int m_nLastStartRow = 0;       // table row of the last start date the graph readout passed
    std::string m_strHandbook;     // handbook start page, relative to m_strWorkDir
    std::unique_ptr<CSL_Instrument> m_pInstrument;

    int ReverbProgram() const { return sonara4::ReverbProgram(m_revision); }
    // Whether any channel has an upper or a lower limit.
    bool AnyLimitSet() const;

    // A new descriptor for model; the per-channel limits are resized to its channel
    // count and emptied (as Connect and File Open do).
    void ResetInstrument(const std::string& model);
};

// What the main window keeps of the user's work besides the document and the view: the
// zoom count, which survives every graph built anew until "Zoom -". Whether a table or a
// graph is shown is the view's (CReportView::DisplayMode); whether the graphs must be fed
// again follows from the document's kReportChanged.
struct MainFrameState {
    int m_nZoomCount = 0;        // zoom steps applied to the graph since the last Zoom -
};

}  // namespace sonara4
