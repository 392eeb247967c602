#include "data/time_axis.h"

#include "base/translatable_text.h"

namespace sonara4 {

namespace {
constexpr TimeAxis kAxes[] = {TimeAxis::Clock, TimeAxis::Elapsed, TimeAxis::Samples};
}  // namespace

const char* TimeAxisName(TimeAxis axis)
{
    switch (axis) {
    // Marked for the translation tools: the graph's property sheet shows them translated.
    case TimeAxis::Clock: return SONARA4_TR_NOOP("TimeAxis", "clock");
    case TimeAxis::Elapsed: return SONARA4_TR_NOOP("TimeAxis", "elapsed");
    case TimeAxis::Samples: return SONARA4_TR_NOOP("TimeAxis", "samples");
    }
    return "clock";
}

std::optional<TimeAxis> ParseTimeAxis(std::string_view name)
{
    for (const TimeAxis axis : kAxes)
        if (name == TimeAxisName(axis)) return axis;
    return std::nullopt;
}

}  // namespace sonara4
