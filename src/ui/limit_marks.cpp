#include "ui/limit_marks.h"

#include <algorithm>

#include "base/numeric_value.h"
#include "data/report.h"
#include "ui/report_kind.h"

namespace sonara4 {

int TableRowImage(std::string_view row, const SessionState& s, const DocumentFacts& shown, int requestedImage)
{
    if (!s.m_bLimitsShown || !s.m_pInstrument) return requestedImage;
    // Limits are set on a Leq history or a reverberation decay, and both tables mark what
    // lies outside them; the graphs of both draw the limit lines.
    const ReportKind kind = KindOfReport(shown.curProgram, shown.leqView, s.m_revision);
    if (kind != ReportKind::LeqHistory && kind != ReportKind::Reverb) return requestedImage;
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
