#include "data/time_axis.h"

namespace sonara4 {

namespace {
constexpr TimeAxis kAxes[] = {TimeAxis::Clock, TimeAxis::Elapsed, TimeAxis::Samples};
}  // namespace

const char* TimeAxisName(TimeAxis axis)
{
    switch (axis) {
    case TimeAxis::Clock: return "clock";
    case TimeAxis::Elapsed: return "elapsed";
    case TimeAxis::Samples: return "samples";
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
