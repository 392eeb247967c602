#pragma once

#include <string>
#include <vector>

namespace sonara4 {

// The instrument descriptor. Both models describe one measuring channel, "CH1", fed by
// the probe "Microphone"; the channel count sizes the per-channel limits.
class CSL_Instrument {
public:
    explicit CSL_Instrument(std::string model);
    virtual ~CSL_Instrument() = default;

    const std::string& Model() const { return m_strModel; }
    int GetChannelCount() const { return static_cast<int>(m_channelNames.size()); }
    std::string GetChannelName(int channel) const;
    std::string GetProbeName(int channel) const;

private:
    std::string m_strModel;
    std::vector<std::string> m_channelNames;
    std::vector<std::string> m_probeNames;
};

}  // namespace sonara4
