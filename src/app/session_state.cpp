#include "app/session_state.h"

namespace sonara4 {

void SessionState::ResetInstrument(const std::string& model)
{
    m_pInstrument = std::make_unique<CSL_Instrument>(model);
    const auto channels = static_cast<size_t>(m_pInstrument->GetChannelCount());
    m_lowerLimits.assign(channels, std::string());
    m_upperLimits.assign(channels, std::string());
}

}  // namespace sonara4
