/*
 * Derives a report's level limits: gain 30 gives 50 to 110 dB in the new revision, 40 to 100 in
 * the old.
 */
#include "data/measuring_range.h"


namespace sonara4 {

MeasuringRange MeasuringRangeForGain(int gain, Revision revision)
{
    const double base = revision == Revision::New ? 80.0 : 70.0;
    const double lower = base - static_cast<double>(gain);
    return {lower, lower + 60.0};
}


}  // namespace sonara4
