#include "base/numeric_value.h"

#include <climits>
#include <cmath>

#include "base/text_slices.h"

namespace sonara4 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Position of the first character after white space and an optional sign; sets negative.
size_t SkipToDigits(std::string_view text, bool& negative)
{
    size_t i = 0;
    while (i < text.size() && text::IsWhite(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

}  // namespace

double NumericValue(std::string_view text)
{
    bool negative = false;
    size_t i = SkipToDigits(text, negative);
    double value = 0.0;
    bool any = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10.0 + (text[i] - '0');
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
            any = true;
        }
    }
    if (!any || !std::isfinite(value)) return any ? (negative ? -HUGE_VAL : HUGE_VAL) : 0.0;
    return negative ? -value : value;
}

int IntegerValue(std::string_view text)
{
    bool negative = false;
    size_t i = SkipToDigits(text, negative);
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace sonara4
