/*
 * Describes an instrument by its model and two parallel lists, channel names and probe names,
 * which must stay equally long: both getters check against the channel list's size.
 */
#include "app/instrument.h"

namespace sonara4 {

CSL_Instrument::CSL_Instrument(std::string model)
    : m_strModel(std::move(model)), m_channelNames{"CH1"}, m_probeNames{"Microphone"}
{
}

std::string CSL_Instrument::GetChannelName(int channel) const
{
    if (channel < 0 || channel >= GetChannelCount()) return {};
    return m_channelNames[static_cast<size_t>(channel)];
}

std::string CSL_Instrument::GetProbeName(int channel) const
{
    if (channel < 0 || channel >= GetChannelCount()) return {};
    return m_probeNames[static_cast<size_t>(channel)];
}

}  // namespace sonara4
