#include "ui/limit_marks.h"

#include <algorithm>
#include <optional>

#include "base/numeric_value.h"

namespace sonara4 {

namespace {

// The level of a row that limits apply to: a history level or a decay level.
std::optional<double> LimitedLevel(const Report& report, std::size_t row)
{
    if (report.kind == ReportKind::LeqHistory) {
        if (row >= report.history.size() || !report.history.IsLevel(row)) return std::nullopt;
        return report.history.LevelAt(row);
    }
    if (report.kind == ReportKind::Reverb && row < report.decay.size()) return report.decay[row].level;
    return std::nullopt;
}

}  // namespace

int TableRowImage(const Report& report, std::size_t row, const SessionState& s, int requestedImage)
{
    if (!s.m_bLimitsShown || !s.m_pInstrument) return requestedImage;
    // Limits are set on a Leq history or a reverberation decay, and both tables mark what
    // lies outside them; the graphs of both draw the limit lines.
    const std::optional<double> level = LimitedLevel(report, row);
    if (!level) return requestedImage;

    const auto channels = std::min<size_t>(static_cast<size_t>(s.m_pInstrument->GetChannelCount()),
                                           std::min(s.m_upperLimits.size(), s.m_lowerLimits.size()));
    int image = requestedImage;
    for (size_t ch = 0; ch < channels; ++ch) {
        const std::string& upper = s.m_upperLimits[ch];
        const std::string& lower = s.m_lowerLimits[ch];
        if (!upper.empty() && *level > NumericValue(upper)) image = kOutOfLimitImage;
        if (!lower.empty() && NumericValue(lower) > *level) image = kOutOfLimitImage;
    }
    return image;
}

}  // namespace sonara4
