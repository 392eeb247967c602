#include "data/measuring_range.h"

#include "base/numeric_value.h"
#include "data/report.h"

namespace sonara4 {

MeasuringRange MeasuringRangeForGain(int gain, Revision revision)
{
    const double base = revision == Revision::New ? 80.0 : 70.0;
    const double lower = base - static_cast<double>(gain);
    return {lower, lower + 60.0};
}

int GainOf(const Report& report) { return IntegerValue(report.Parameter(1)); }

MeasuringRange MeasuringRangeOf(const Report& report, Revision revision)
{
    return MeasuringRangeForGain(GainOf(report), revision);
}

}  // namespace sonara4
