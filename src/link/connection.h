#pragma once

#include <optional>
#include <string>
#include <vector>

#include "link/link_state.h"
#include "base/user_prompts.h"
#include "link/link_clock.h"
#include "link/link_prompts.h"
#include "link/port_names.h"
#include "link/serial_channel.h"

namespace sonara4 {

// The model an identification answer names: "SL4410" when it contains that text, else
// "SL4420" when it contains that one, else nothing.
std::optional<std::string> ModelFromAnswer(const std::string& answer);
// The firmware revision of an answer: the text after "REV." up to one character before the
// CR LF that follows it (the whole answer when no CR LF follows), trimmed; nothing when
// the answer has no "REV.".
std::optional<std::string> FirmwareFromAnswer(const std::string& answer);

// The speeds a search tries, in order, and the extra wait of attempt k.
std::vector<int> SearchSpeeds(Revision revision);
int SearchExtraWaitMs(Revision revision, int attempt);
// Stop-bits code Connect sets up: 2 in the new revision, 0 (one) in the old.
int ConnectStopBits(Revision revision);
// The speed advice shown when the speed found is not the preferred one; empty otherwise.
std::string SpeedAdvice(Revision revision, int baud);

// How the last Connect ended.
enum class ConnectOutcome {
    Connected,       // an instrument answered (search) or the port opened (direct)
    NotResponding,   // the search found no answer in two passes
    NotRecognized,   // an answer named no known model
    OpenFailed,      // direct connection: the port did not open
};

// Connect and Disconnect of the "Instrument" menu. Connect searches the ports COM1 and
// COM2 and their speeds when port.m_bAutoDetect is on, else opens the configured port at
// the configured speed and asks for the model. Its pauses go through the clock, so in the
// desktop program windows keep painting while the user's input stays blocked. Connect
// writes the link's state only (port, speed, model, connected); the program makes its new
// instrument descriptor before calling it.
class Connection {
public:
    Connection(LinkState& state, ISerialChannel& channel, ILinkClock& clock,
               IUserPrompts& prompts, ILinkPrompts& linkPrompts);

    ConnectOutcome Connect();
    void Disconnect();

    // Of the last Connect: the answer read (empty for a direct connection) and its
    // firmware text (nothing when the answer had no "REV." or was not examined).
    const std::string& Answer() const { return m_answer; }
    const std::optional<std::string>& Firmware() const { return m_firmware; }

private:
    ConnectOutcome Search();
    ConnectOutcome DirectConnection();
    ConnectOutcome TakeAnswer(bool retryShown);
    // Opens "COM"+port; a port that exists but may not be opened for lack of permission,
    // and a port whose device is not there, are remembered so the failure message can
    // name the cause.
    bool OpenPort(int port);
    void ReportPermissionProblems();
    // The ports whose device was not there, with their devices.
    std::vector<PortDevice> MissingPorts() const;

    LinkState& m_state;
    ISerialChannel& m_channel;
    ILinkClock& m_clock;
    IUserPrompts& m_prompts;
    ILinkPrompts& m_linkPrompts;

    std::string m_answer;
    std::optional<std::string> m_firmware;
    std::vector<int> m_deniedPorts;
    std::vector<int> m_missingPorts;
    bool m_portOpened = false;  // a port opened during this attempt
};

}  // namespace sonara4
