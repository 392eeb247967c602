#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/instrument.h"
#include "app/port_settings.h"
#include "app/revision.h"

namespace sonara4 {

// The state every window of the program reads: which instrument is connected, which data
// file is loaded, which report is shown, the limits and the port settings. One per process.
struct SessionState {
    Revision revision = Revision::New;

    std::string m_strWorkDir;      // working folder, ending with "/"; fixed at start-up
    std::string m_strModel;        // "SL4410" or "SL4420"; never cleared
    std::string m_strSessionFile;  // data now loaded; empty = no data
    int m_nCurReport = -1;         // report shown, from 1; -1 none
    int m_nCurProgram = 0;         // program of the report shown
    int m_nLeqView = 0;            // program 1: 0 history, 1 statistics
    bool m_bLimitsShown = false;
    std::vector<std::string> m_lowerLimits;
    std::vector<std::string> m_upperLimits;
    std::string m_strStartDate;
    std::string m_strTimeStep;
    int m_nLastStartRow = 0;
    std::string m_strHandbook;     // handbook start page, relative to m_strWorkDir
    std::unique_ptr<CSL_Instrument> m_pInstrument;
    PortSettings port;
    int m_nCharDelay = 50;         // ms after each command character (new revision)

    bool HasData() const { return !m_strSessionFile.empty(); }
    int ReverbProgram() const { return sonara4::ReverbProgram(revision); }

    // A new descriptor for model; the per-channel limits are resized to its channel
    // count and emptied (as Connect and File Open do).
    void ResetInstrument(const std::string& model);
};

// What the user is doing at the moment: the main window's flags.
struct MainFrameState {
    bool m_bConnected = false;
    bool m_bDownloading = false;
    bool m_bFileOpened = false;
    bool m_bReportChanged = false;
    int m_nDisplayMode = 0;      // 0 a table is shown, 1 a graph or bar chart
    int m_nCapturedBytes = 0;    // bytes appended to the capture in this download
    int m_nLastSeenBytes = 0;    // m_nCapturedBytes at the previous end-of-dump check
    bool m_bCtrlDown = false;    // the Ctrl key was the last key pressed
    int m_nZoomCount = 0;
};

}  // namespace sonara4
