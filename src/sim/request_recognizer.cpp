/*
 * Finds commands by comparing the end of a short tail of received bytes after each new byte. Feed
 * sends every byte to the matcher of the revision, and the tail, the selected program and the
 * pending mark stay in the object between calls, so a command may be spread over several of them.
 * Idle settles the one old-revision sequence that the bytes alone leave open.
 */
#include "sim/request_recognizer.h"

namespace sonara4::sim {

namespace {
constexpr std::size_t kTailLimit = 16;  // longer than every request
}

std::string_view HostRequestName(HostRequest request)
{
    switch (request) {
    case HostRequest::IdentifyRequest: return "IdentifyRequest";
    case HostRequest::DumpStartRequest: return "DumpStartRequest";
    case HostRequest::ProgramZeroRequest: return "ProgramZeroRequest";
    case HostRequest::StopOutputRequest: return "StopOutputRequest";
    }
    return "?";
}

std::vector<HostRequest> RequestRecognizer::Feed(std::string_view bytes)
{
    std::vector<HostRequest> found;
    for (char byte : bytes) {
        if (m_revision == Revision::New)
            FeedNew(byte, found);
        else
            FeedOld(byte, found);
    }
    return found;
}

std::vector<HostRequest> RequestRecognizer::Idle()
{
    std::vector<HostRequest> found;
    if (m_pendingProgramZero) {
        m_pendingProgramZero = false;
        found.push_back(HostRequest::ProgramZeroRequest);
    }
    return found;
}

bool RequestRecognizer::Ends(std::string_view suffix) const
{
    return m_tail.size() >= suffix.size() &&
           std::string_view(m_tail).substr(m_tail.size() - suffix.size()) == suffix;
}

void RequestRecognizer::FeedNew(char byte, std::vector<HostRequest>& found)
{
    m_tail += byte;
    if (m_tail.size() > kTailLimit) m_tail.erase(0, m_tail.size() - kTailLimit);
    // All three new-revision forms end in LF, so other bytes are only collected.
    if (byte != '\n') return;
    if (Ends("Y\r\nAA\r\n")) {
        found.push_back(HostRequest::IdentifyRequest);
    } else if (m_tail.size() >= 4 && Ends("\r\n") && m_tail[m_tail.size() - 4] == 'C' &&
               m_tail[m_tail.size() - 3] >= '0' && m_tail[m_tail.size() - 3] <= '9') {
        // A selection other than 0 is remembered without being reported: C6 CR LF gives nothing,
        // and L CR LF after it gives DumpStartRequest.
        m_selectedProgram = m_tail[m_tail.size() - 3];
        if (m_selectedProgram == '0') found.push_back(HostRequest::ProgramZeroRequest);
    } else if (Ends("L\r\n")) {
        if (m_selectedProgram == '6') found.push_back(HostRequest::DumpStartRequest);
    } else {
        return;  // a line that is no command of ours (or the first half of the identification)
    }
    m_tail.clear();
}

void RequestRecognizer::FeedOld(char byte, std::vector<HostRequest>& found)
{
    // The byte after CR C 0 decides. A 2 is used up by the identification; a different byte, say
    // CR, first yields ProgramZeroRequest and then joins the tail, where it can open the next
    // command.
    if (m_pendingProgramZero) {
        m_pendingProgramZero = false;
        if (byte == '2') {
            found.push_back(HostRequest::IdentifyRequest);
            return;
        }
        found.push_back(HostRequest::ProgramZeroRequest);
    }
    m_tail += byte;
    if (m_tail.size() > kTailLimit) m_tail.erase(0, m_tail.size() - kTailLimit);
    if (Ends("\rC0")) {
        m_pendingProgramZero = true;
    } else if (Ends("\rC6A")) {
        found.push_back(HostRequest::DumpStartRequest);
    } else if (Ends("N\r\r")) {
        found.push_back(HostRequest::StopOutputRequest);
    } else {
        return;
    }
    m_tail.clear();
}

}  // namespace sonara4::sim
