/*
 * Joins "L", the weighting letters and a suffix; without a frequency weighting the exposure level
 * is called "SEL", not "LE".
 */
#include "analysis/quantity_names.h"

namespace sonara4 {

QuantityNames NamesWithWeighting(const Weighting& weighting)
{
    const std::string f = weighting.frequency;
    const std::string ft = "L" + f + weighting.time;  // levels read through the time weighting
    return {"L" + f + "eq", f.empty() ? std::string("SEL") : "L" + f + "E", ft + "max", ft + "min",
            ft + "10",      ft + "50",                                     ft + "90"};
}

}  // namespace sonara4
