#pragma once

#include <string>
#include <vector>

#include "base/revision.h"
#include "link/link_clock.h"
#include "link/serial_channel.h"

namespace sonara4 {

// One byte of a command sequence and the pause that follows it on the line.
struct PacedByte {
    char byte = 0;
    int pauseMs = 0;
    bool operator==(const PacedByte&) const = default;
};
using CommandSequence = std::vector<PacedByte>;

// The command sequences sent to the instrument. charDelayMs is m_nCharDelay (new revision
// only; the old revision uses fixed pauses).
CommandSequence IdentifyRequest(Revision revision, int charDelayMs);
CommandSequence DumpStartRequest(Revision revision, int charDelayMs);
CommandSequence ProgramZeroRequest(Revision revision, int charDelayMs);
// Old revision only: asks the instrument to stop sending.
CommandSequence StopOutputRequest();

// The bytes of a sequence without the pauses.
std::string SequenceBytes(const CommandSequence& sequence);
// Total of the pauses of a sequence in milliseconds.
int SequencePauseMs(const CommandSequence& sequence);

// Sends the sequence byte by byte, each by its own Write, waiting the pause after each.
// A Write that fails (its time limit ran out, or the port is closed) ends the sequence:
// the rest would only wait on the same dead line. False in that case.
bool SendSequence(ISerialChannel& channel, ILinkClock& clock, const CommandSequence& sequence);

}  // namespace sonara4
