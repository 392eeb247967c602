/*
 * Builds the instrument's command sequences as bytes with pauses, and sends them. The request
 * functions only return data, which SequenceBytes and SequencePauseMs can examine without a line;
 * SendSequence alone uses the channel and the clock.
 */
#include "link/instrument_protocol.h"

namespace sonara4 {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

}  // namespace

CommandSequence IdentifyRequest(Revision revision, int d)
{
    if (revision == Revision::Old) return {{CR, 250}, {'C', 250}, {'0', 500}, {'2', 250}};
    return {{'Y', d}, {CR, d}, {LF, d}, {'A', d}, {'A', d}, {CR, d}, {LF, d}};
}

CommandSequence DumpStartRequest(Revision revision, int d)
{
    // The last byte has no pause, so sending ends right after it is written; the old form pauses
    // 250 + 250 + 500 = 1000 ms in all.
    if (revision == Revision::Old) return {{CR, 250}, {'C', 250}, {'6', 500}, {'A', 0}};
    return {{'C', d}, {'6', d}, {CR, d}, {LF, 200}, {'L', d}, {CR, d}, {LF, 0}};
}

CommandSequence ProgramZeroRequest(Revision revision, int d)
{
    if (revision == Revision::Old) return {{CR, 250}, {'C', 250}, {'0', 0}};
    return {{'C', d}, {'0', d}, {CR, d}, {LF, 0}};
}

CommandSequence StopOutputRequest() { return {{'N', 150}, {CR, 150}, {CR, 0}}; }

std::string SequenceBytes(const CommandSequence& sequence)
{
    std::string bytes;
    for (const PacedByte& b : sequence) bytes += b.byte;
    return bytes;
}

int SequencePauseMs(const CommandSequence& sequence)
{
    int total = 0;
    for (const PacedByte& b : sequence) total += b.pauseMs;
    return total;
}

bool SendSequence(ISerialChannel& channel, ILinkClock& clock, const CommandSequence& sequence)
{
    for (const PacedByte& b : sequence) {
        if (!channel.Write(std::string_view(&b.byte, 1))) return false;
        // Timers and receive events run during this wait, so the caller's state may have changed
        // when SendSequence returns.
        if (b.pauseMs > 0) clock.Wait(b.pauseMs);
    }
    return true;
}

}  // namespace sonara4
