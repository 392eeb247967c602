#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/revision.h"

namespace sonara4::sim {

enum class HostRequest { IdentifyRequest, DumpStartRequest, ProgramZeroRequest, StopOutputRequest };

std::string_view HostRequestName(HostRequest request);

// Finds the host's command sequences in the byte stream of the line, whatever the reads cut
// them into and whatever noise comes before them.
//
// New revision: commands end with CR LF. "Y" + "AA" asks for the identification; "C<d>"
// selects program d ("C0" returns to program 0) and "L" starts the selected program, which
// sends the memory when it is program 6.
// Old revision: CR "C" "0" "2" asks for the identification, CR "C" "6" "A" starts the dump,
// CR "C" "0" returns to program 0 and "N" CR CR stops the output. CR "C" "0" is the start of
// the identification request too, so it is taken as program zero only when the next byte is
// not "2", or when the line stays quiet (Idle).
class RequestRecognizer {
public:
    explicit RequestRecognizer(Revision revision) : m_revision(revision) {}

    std::vector<HostRequest> Feed(std::string_view bytes);
    // Called when no byte has come for a while (longer than the host's pause inside a request).
    std::vector<HostRequest> Idle();
    // True while a sequence waits for Idle to be decided.
    bool HasPending() const { return m_pendingProgramZero; }

private:
    void FeedNew(char byte, std::vector<HostRequest>& found);
    void FeedOld(char byte, std::vector<HostRequest>& found);
    bool Ends(std::string_view suffix) const;

    Revision m_revision;
    std::string m_tail;
    char m_selectedProgram = '0';
    bool m_pendingProgramZero = false;
};

}  // namespace sonara4::sim
