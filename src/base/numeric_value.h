#pragma once

#include <string_view>

namespace sonara4 {

// The decimal number a text begins with, after optional leading white space and an
// optional sign; the rest of the text is ignored. A text that does not begin with a
// number has the value 0. ("78.5 dB" -> 78.5, "20dB" -> 20, "dB 20" -> 0.)
double NumericValue(std::string_view text);

// The same rule for integers: the value stops at the decimal point. Values beyond the
// range of int are clamped to it.
int IntegerValue(std::string_view text);

}  // namespace sonara4
