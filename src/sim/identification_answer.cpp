/*
 * The mode decides before the revision, so Silent, Garbage and OneByte answer alike on both
 * revisions.
 */
#include "sim/identification_answer.h"

namespace sonara4::sim {

std::string IdentificationAnswer(const SimOptions& options)
{
    switch (options.mode) {
    case SimMode::Silent: return {};
    case SimMode::Garbage: return "?#@!%&*?#@!%&*\r\n";
    case SimMode::OneByte: return "?";
    case SimMode::Normal:
    case SimMode::DropAfter:
    // These modes identify normally; their limit applies to the dump.
    case SimMode::StallAfter: break;
    }
    if (options.revision == Revision::Old) return "STATUS: READY  FW " + options.firmware + "\r\n";
    return "ARVICON " + options.model + "\r\nREV. " + options.firmware + " \r\n";
}

}  // namespace sonara4::sim
