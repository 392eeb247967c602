#pragma once

#include <string>

#include "link/port_settings.h"
#include "app/session_state.h"
#include "base/user_prompts.h"

namespace sonara4 {

inline constexpr const char* kSettingsFileName = "Sonara4.ini";
inline constexpr const char* kPortFileName = "port.ini";

// Fixes m_strWorkDir (currentDir + "/") and reads Sonara4.ini there into m_strHandbook.
// The HANDBOOK key is looked for on the first two lines, where both the installed file
// and the print-size settings writer put it.
void readSettingsFile(SessionState& state, const std::string& currentDir, IUserPrompts& prompts);

// Reads port.ini in m_strWorkDir into state.m_port, or loads the defaults (COM2, 9600,
// 8 data bits, 1 stop bit, no parity, hardware handshake) with a warning when the file
// is missing or its last recognised key is not FLOW_CTRL. m_bAutoDetect keeps what the
// file set.
void readPortFile(SessionState& state, IUserPrompts& prompts);

// Writes port.ini in m_strWorkDir from settings (seven KEY=value lines).
bool writePortFile(const std::string& workDir, const PortSettings& settings, IUserPrompts& prompts);

// Every speed the port settings dialog offers, in the order the reader tests them.
inline constexpr int kPortSpeeds[] = {300, 600, 1200, 2400, 4800, 9600, 19200};

}  // namespace sonara4
