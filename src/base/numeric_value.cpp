#include "base/numeric_value.h"

#include <charconv>
#include <climits>
#include <string>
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
    const size_t start = SkipToDigits(text, negative);
    // The number is the longest run of digits with at most one decimal point; it is read
    // to the nearest double, so that "0.3" is 0.3 and not the sum of its digits' values.
    std::string digits;
    size_t i = start;
    for (; i < text.size() && IsDigit(text[i]); ++i) digits += text[i];
    const bool any = !digits.empty() || (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]));
    if (!any) return 0.0;
    if (digits.empty()) digits = "0";
    if (i < text.size() && text[i] == '.') {
        digits += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) digits += text[i];
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // Out of range is too large, or too small to hold: "0.000…1" with hundreds of zeros.
    if (error == std::errc::result_out_of_range) {
        const bool belowOne = digits.find_first_not_of('0') == digits.find('.');
        value = belowOne ? 0.0 : HUGE_VAL;
    }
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
