/*
 * Replaces the instrument descriptor and sizes both limit lists from its channel count, which
 * leaves them equally long, with an empty string standing for no limit on that channel.
 */
#include "app/session_state.h"

#include <algorithm>

namespace sonara4 {

void SessionState::ResetInstrument(const std::string& model)
{
    m_pInstrument = std::make_unique<CSL_Instrument>(model);
    const auto channels = static_cast<size_t>(m_pInstrument->GetChannelCount());
    m_lowerLimits.assign(channels, std::string());
    m_upperLimits.assign(channels, std::string());
}

bool SessionState::AnyLimitSet() const
{
    const auto set = [](const std::string& limit) { return !limit.empty(); };
    return std::any_of(m_lowerLimits.begin(), m_lowerLimits.end(), set) ||
           std::any_of(m_upperLimits.begin(), m_upperLimits.end(), set);
}

}  // namespace sonara4
