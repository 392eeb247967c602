#pragma once

#include <memory>
#include <string>

#include "app/session_state.h"

namespace sonara4 {

class CMainFrame;
class QtUserPrompts;

// The application object: owns the session state, runs the start-up and makes the main
// window.
class CSonara4App {
public:
    explicit CSonara4App(Revision revision);
    ~CSonara4App();

    // Start-up in currentDir as the working folder: reads Sonara4.ini and port.ini (their
    // messages come before any window) and shows the main window maximised. Returns
    // whether the program may run.
    //
    // The socket and component layers that the Windows program initialises first do not
    // exist on Linux, so their two start-up checks have nothing to check here.
    bool InitInstance(const std::string& currentDir);

    SessionState& Session() { return m_state; }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }

private:
    SessionState m_state;
    std::unique_ptr<QtUserPrompts> m_pPrompts;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};

}  // namespace sonara4
