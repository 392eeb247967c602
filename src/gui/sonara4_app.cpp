/*
 * Reads the settings files into the session state, then builds the main window on that state and
 * shows it.
 */
#include "gui/sonara4_app.h"

#include "gui/main_frame.h"
#include "app/settings_files.h"
#include "gui/qt_user_prompts.h"

namespace sonara4 {

CSonara4App::CSonara4App(Revision revision) : m_pPrompts(std::make_unique<QtUserPrompts>())
{
    m_state.m_revision = revision;
}

CSonara4App::~CSonara4App() = default;

bool CSonara4App::InitInstance(const std::string& currentDir)
{
    readSettingsFile(m_state, currentDir, *m_pPrompts);
    readPortFile(m_state, *m_pPrompts);
    m_pMainFrame = std::make_unique<CMainFrame>(m_state, *m_pPrompts);
    // The files are read before a window exists, so prompts get their parent only here.
    m_pPrompts->SetParent(m_pMainFrame.get());
    m_pMainFrame->showMaximized();
    return true;
}

}  // namespace sonara4
