#pragma once

#include <string>

namespace sonara4 {

// The frequency weighting ("A", "C", "Z") and time weighting ("F", "S", "I") a report names;
// empty when it names none (the Leq histories of these instruments do not).
struct Weighting {
    std::string frequency;
    std::string time;
};

// The names of a period's numbers with the weightings in them: "LAeq", "LAE", "LAFmax",
// "LAFmin", "LAF10" ... with A and F; "Leq", "SEL", "Lmax", "Lmin", "L10" without.
struct QuantityNames {
    std::string leq, sel, lmax, lmin, l10, l50, l90;
};

QuantityNames NamesWithWeighting(const Weighting& weighting);

}  // namespace sonara4
