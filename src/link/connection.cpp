/*
 * Finds or opens the serial link to an instrument and records the result in the shared link state.
 * Connect either searches ports and speeds by sending an identification request and reading the
 * reply, or opens the configured port without asking the instrument anything. A search that gets a
 * reply hands it to TakeAnswer, which settles the model and marks the link connected, or closes
 * the port when the new revision finds no known model. Port failures gathered by OpenPort decide
 * which messages a failed attempt shows.
 */
#include "link/connection.h"

#include <algorithm>
#include <cctype>

#include "base/translatable_text.h"
#include "base/text_slices.h"
#include "link/instrument_protocol.h"
#include "link/port_names.h"

namespace sonara4 {
namespace {

using text::Trim;

constexpr int kAnswerBufferSize = 100;

// The new revision takes an answer of 2 bytes or more, the old one of more than 10.
bool IsAnswer(Revision revision, int count) { return revision == Revision::New ? count >= 2 : count > 10; }

}  // namespace

std::optional<std::string> ModelFromAnswer(const std::string& answer)
{
    if (answer.find("SL4410") != std::string::npos) return std::string("SL4410");
    if (answer.find("SL4420") != std::string::npos) return std::string("SL4420");
    return std::nullopt;
}

std::optional<std::string> FirmwareFromAnswer(const std::string& answer)
{
    const size_t w = answer.find("REV.");
    if (w == std::string::npos) return std::nullopt;
    const size_t r = answer.find("\r\n", w);
    if (r == std::string::npos) return Trim(answer);
    // From 4 characters after "REV." up to one character before the CR LF.
    const long length = static_cast<long>(r) - static_cast<long>(w) - 5;
    // For "REV. 2.10;" followed by CR LF, w is 0 and r is 10, so the 5 characters from index 4 are
    // taken and trimmed to "2.10". With CR LF directly after "REV." the length would be -1 and is
    // held at 0, which gives an empty text rather than no value.
    return Trim(answer.substr(w + 4, static_cast<size_t>(std::max(0L, length))));
}

std::vector<int> SearchSpeeds(Revision revision)
{
    std::vector<int> speeds;
    const int first = revision == Revision::New ? 19200 : 9600;
    // Halving from 19200 gives 9600, 4800, 2400, 1200, 600 and 300, seven speeds in all; the old
    // revision starts at 9600 and has six.
    for (int speed = first; speed >= 300; speed /= 2) speeds.push_back(speed);
    return speeds;
}

// The attempt is the index in the speed list, so the first speed gets no extra wait, while index 3
// gets 300 ms in the new revision and 600 ms in the old. The slower the line, the longer the same
// bytes take to arrive.
int SearchExtraWaitMs(Revision revision, int attempt) { return (revision == Revision::New ? 100 : 200) * attempt; }

int ConnectStopBits(Revision revision) { return revision == Revision::New ? 2 : 0; }

std::string SpeedAdvice(Revision revision, int baud)
{
    if (revision == Revision::New) {
        if (baud == 19200) return {};
        return FillArgs(UiText("Message", "Instrument is connected at %1 baud.\nFor a faster data transferring\n"
                                          " -set your instrument baudrate to 19200 \n -retry connection."),
                        {std::to_string(baud)});
    }
    if (baud == 9600) return {};
    return FillArgs(UiText("Message", "Instrument is connected at %1 baud.\nFor a faster data transferring\n"
                                      " -set your instrument baudrate to 9600 \n"
                                      " -switch ON the instrument again\n -retry connection."),
                    {std::to_string(baud)});
}

Connection::Connection(LinkState& state, ISerialChannel& channel, ILinkClock& clock,
                       IUserPrompts& prompts, ILinkPrompts& linkPrompts)
    : m_state(state), m_channel(channel), m_clock(clock), m_prompts(prompts),
      m_linkPrompts(linkPrompts)
{
}

ConnectOutcome Connection::Connect()
{
    // Answer(), Firmware() and the failure messages read these fields, so nothing of an earlier
    // attempt may remain in them.
    m_answer.clear();
    m_firmware.reset();
    m_deniedPorts.clear();
    m_missingPorts.clear();
    m_portOpened = false;
    // A new attempt: the pane no longer tells the failure of the last one.
    m_linkPrompts.SetStatusPane(LinkStatus::Disconnected, StatusPaneText(LinkStatus::Disconnected));
    m_linkPrompts.ShowBusyPointer(1);
    const ConnectOutcome outcome = m_state.m_port.m_bAutoDetect ? Search() : DirectConnection();
    // Both ways of connecting end here, whatever their outcome, so neither has to reset the
    // pointer or the activity text on its own return paths.
    m_linkPrompts.ShowBusyPointer(0);
    m_linkPrompts.ShowActivity({});
    return outcome;
}

bool Connection::OpenPort(int port)
{
    const int result = m_channel.Open(ComPortName(port));
    // A search tries each port in both passes; a port is noted once so that its failure is
    // reported once.
    const auto remember = [port](std::vector<int>& ports) {
        if (std::find(ports.begin(), ports.end(), port) == ports.end()) ports.push_back(port);
    };
    if (result == kOpenPermissionDenied) remember(m_deniedPorts);
    if (result == kOpenNotFound) remember(m_missingPorts);
    if (result == kOpenOk) m_portOpened = true;
    return result == kOpenOk;
}

void Connection::ReportPermissionProblems()
{
    for (int port : m_deniedPorts) {
        const std::string name = ComPortName(port);
        m_prompts.ShowMessage(PermissionDeniedMessage(name, ResolvePortName(name, m_state.m_strWorkDir)),
                              MessageIcon::Error);
    }
}

std::vector<PortDevice> Connection::MissingPorts() const
{
    std::vector<PortDevice> ports;
    for (int port : m_missingPorts) {
        const std::string name = ComPortName(port);
        ports.push_back({name, ResolvePortName(name, m_state.m_strWorkDir)});
    }
    return ports;
}

// Tries every speed on COM1, then on COM2, and repeats the whole round once. The first reply long
// enough to count ends the search with the port still open. With the new revision's seven speeds,
// two ports that open but stay silent cost 28 attempts.
ConnectOutcome Connection::Search()
{
    const Revision revision = m_state.m_revision;
    const std::vector<int> speeds = SearchSpeeds(revision);
    bool retryShown = false;
    for (int pass = 0; pass < 2; ++pass) {
        for (int port = 1; port <= 2; ++port) {
            if (!OpenPort(port)) continue;
            // Port and speed go into the link state before each attempt because TakeAnswer reads
            // them from there for the status pane and the speed advice.
            m_state.m_port.m_nComPort = port;
            m_channel.SetupHandshaking(HandshakeFromFlowCtrl(m_state.m_port.m_strFlowCtrl));
            // Set before the request is built, since IdentifyRequest takes this delay.
            if (revision == Revision::New) m_state.m_nCharDelay = 30;
            for (int k = 0; k < static_cast<int>(speeds.size()); ++k) {
                m_state.m_port.m_nBaudRate = speeds[k];
                m_linkPrompts.ShowActivity(SearchAttemptText(ComPortName(port), speeds[k]));
                m_channel.Setup(speeds[k], 8, 0, ConnectStopBits(revision));
                m_clock.Wait(100);
                m_linkPrompts.ShowBusyPointer(1);
                if (revision == Revision::New) m_channel.Purge();
                // A request that cannot be written (its time limit ran out) gets no answer.
                const bool sent = SendSequence(m_channel, m_clock, IdentifyRequest(revision, m_state.m_nCharDelay));
                // Stays 0 when the request was not sent, which is too short for an answer in
                // either revision, so the loop moves on without the waits.
                int count = 0;
                char buffer[kAnswerBufferSize];
                if (sent) {
                    m_linkPrompts.ShowBusyPointer(2);
                    m_clock.Wait(300);
                    m_linkPrompts.ShowBusyPointer(3);
                    m_clock.Wait(300);
                    if (const int extra = SearchExtraWaitMs(revision, k); extra > 0) m_clock.Wait(extra);
                    // A negative result becomes 0, so the count can be converted to size_t below
                    // without turning into a huge length.
                    count = std::max(0, m_channel.Read(buffer, kAnswerBufferSize));
                }
                m_channel.Purge();
                // Only the length is judged here; whether the text names a known model is left to
                // TakeAnswer, and an unknown one ends the search too.
                if (IsAnswer(revision, count)) {
                    // The buffer is not zero-terminated here, so the text is taken by its count.
                    m_answer.assign(buffer, static_cast<size_t>(count));
                    return TakeAnswer(retryShown);
                }
            }
            // No speed got an answer on this port; it is closed before the same channel opens the
            // next one.
            m_channel.Close();
        }
        if (pass == 0) {
            m_linkPrompts.ShowRetryNotice();
            // Tells TakeAnswer that a notice is on screen and has to be closed if the second pass
            // succeeds.
            retryShown = true;
        }
    }
    // Needs no check of retryShown: reaching this point means the first pass ended and showed the
    // notice.
    m_linkPrompts.CloseRetryNotice();
    // A port that is absent while another answers nothing is normal for a search of two
    // ports. When no port could be opened at all, no instrument was asked: a port that
    // this user may not open is the news, or else the devices that are not there.
    if (m_portOpened)
        m_prompts.ShowMessage(UiText("Message", "Warning : Instrument not responding.\nPlease check port settings"),
                              MessageIcon::Warning);
    else if (m_deniedPorts.empty() && !m_missingPorts.empty())
        m_prompts.ShowMessage(UiText("Message", "Error : ") + MissingDeviceMessage(MissingPorts()), MessageIcon::Error);
    // Runs after either message above, so a denied port is named even when the other port opened
    // and stayed silent.
    ReportPermissionProblems();
    m_state.m_bConnected = false;
    if (m_channel.IsOpen()) m_channel.Close();
    m_linkPrompts.SetStatusPane(LinkStatus::Failed, StatusPaneText(LinkStatus::Failed));
    return ConnectOutcome::NotResponding;
}

ConnectOutcome Connection::TakeAnswer(bool retryShown)
{
    const Revision revision = m_state.m_revision;
    m_channel.Purge();
    std::string model;
    if (revision == Revision::New) {
        const auto found = ModelFromAnswer(m_answer);
        if (!found) {
            m_prompts.ShowMessage(UiText("Message", "ERROR: Instrument not recognized"), MessageIcon::None);
            m_channel.Close();
            if (retryShown) m_linkPrompts.CloseRetryNotice();
            return ConnectOutcome::NotRecognized;
        }
        model = *found;
    } else {
        // The old revision does not look into the answer for a model; the user chooses it, with
        // the notice already gone.
        if (retryShown) m_linkPrompts.CloseRetryNotice();
        model = m_linkPrompts.ChooseModel();
    }
    m_state.m_strModel = model;
    m_linkPrompts.SetWindowTitle("Sonara4 - " + model);
    m_state.m_bConnected = true;
    m_linkPrompts.SetStatusPane(LinkStatus::Connected,
                                StatusPaneText(LinkStatus::Connected, m_state.m_port.m_nComPort,
                                               m_state.m_port.m_nBaudRate));
    if (revision == Revision::New) {
        if (retryShown) m_linkPrompts.CloseRetryNotice();
        // Only the new revision examines the answer for firmware, so Firmware() stays without a
        // value for the old one.
        m_firmware = FirmwareFromAnswer(m_answer);
        if (m_firmware)
            m_prompts.ShowMessage(FillArgs(UiText("Message", "Instrument %1\n\nFirmware ver. %2"), {model, *m_firmware}),
                                  MessageIcon::Information);
    }
    if (const std::string advice = SpeedAdvice(revision, m_state.m_port.m_nBaudRate); !advice.empty())
        m_prompts.ShowMessage(advice, MessageIcon::Information);
    return ConnectOutcome::Connected;
}

// Success here means only that the port opened: no identification request is sent, the answer
// stays empty and the user names the model.
ConnectOutcome Connection::DirectConnection()
{
    const Revision revision = m_state.m_revision;
    if (!OpenPort(m_state.m_port.m_nComPort)) {
        // Only the configured port was tried, so this holds that port if its device is absent and
        // is empty for other causes, which then get the plain message.
        const std::vector<PortDevice> missing = MissingPorts();
        const std::string failed = UiText("Message", "Error : fail opening COM port.");
        m_prompts.ShowMessage(missing.empty() ? failed : failed + "\n" + MissingDeviceMessage(missing),
                              MessageIcon::Error);
        ReportPermissionProblems();
        if (m_channel.IsOpen()) m_channel.Close();
        m_linkPrompts.SetStatusPane(LinkStatus::Failed, StatusPaneText(LinkStatus::Failed));
        return ConnectOutcome::OpenFailed;
    }
    m_state.m_bConnected = true;
    m_channel.Setup(m_state.m_port.m_nBaudRate, 8, 0, ConnectStopBits(revision));
    m_channel.SetupHandshaking(HandshakeFromFlowCtrl(m_state.m_port.m_strFlowCtrl));
    m_linkPrompts.SetStatusPane(LinkStatus::Connected,
                                StatusPaneText(LinkStatus::Connected, m_state.m_port.m_nComPort,
                                               m_state.m_port.m_nBaudRate));
    m_state.m_strModel = m_linkPrompts.ChooseModel();
    if (const std::string advice = SpeedAdvice(revision, m_state.m_port.m_nBaudRate); !advice.empty())
        m_prompts.ShowMessage(advice, MessageIcon::Information);
    return ConnectOutcome::Connected;
}

// May be called with the channel already closed. The model, port and speed stay in the link state.
void Connection::Disconnect()
{
    if (m_channel.IsOpen()) m_channel.Close();
    m_state.m_bConnected = false;
    m_linkPrompts.SetStatusPane(LinkStatus::Disconnected, StatusPaneText(LinkStatus::Disconnected));
}

}  // namespace sonara4
