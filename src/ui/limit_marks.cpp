#include "ui/limit_marks.h"

#include <algorithm>

#include "data/numeric_value.h"
#include "data/report.h"

namespace sonara4 {

int TableRowImage(const std::string& row, const SessionState& s, int requestedImage)
{
    if (!s.m_bLimitsShown || s.m_nCurProgram != 1 || s.m_nLeqView != 0 || !s.m_pInstrument)
        return requestedImage;
    if (row.find("Start Date") != std::string::npos) return requestedImage;

    const double level = NumericValue(row);
    const auto channels = std::min<size_t>(static_cast<size_t>(s.m_pInstrument->GetChannelCount()),
                                           std::min(s.m_upperLimits.size(), s.m_lowerLimits.size()));
    int image = requestedImage;
    for (size_t ch = 0; ch < channels; ++ch) {
        const std::string& upper = s.m_upperLimits[ch];
        const std::string& lower = s.m_lowerLimits[ch];
        if (!upper.empty() && level > NumericValue(upper)) image = kOutOfLimitImage;
        if (!lower.empty() && NumericValue(lower) > level) image = kOutOfLimitImage;
    }
    return image;
}

}  // namespace sonara4
