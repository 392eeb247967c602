#include "data/level_reading.h"

#include <charconv>
#include <cmath>

namespace sonara4 {

namespace {

constexpr int kMaxDecimals = 15;
constexpr std::uint64_t kMaxExactMantissa = 1ull << 53;

constexpr double kPowersOfTen[kMaxDecimals + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double DecimalValue(std::uint64_t mantissa, int decimals)
{
    // Both operands are exact doubles, and a division is rounded once: the nearest double.
    return static_cast<double>(mantissa) / kPowersOfTen[decimals];
}

LevelReading ReadLevelText(std::string_view text, char charBefore)
{
    LevelReading r;
    if (text.empty() || !IsDigit(text[0]) || charBefore == '-' || charBefore == '+' || charBefore == '.')
        return r;
    // The unit the old instrument writes after a level ("62.0 dB") belongs to it.
    if (text.ends_with("dB")) {
        text.remove_suffix(2);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    }
    std::size_t i = 0;
    std::uint64_t mantissa = 0;
    bool fits = true;
    int decimals = 0;
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c)) return r;
        if (afterPoint) ++decimals;
        if (mantissa > (kMaxExactMantissa - 9) / 10) fits = false;
        if (fits) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (decimals > kMaxDecimals) fits = false;
    r.isLevel = true;
    r.decimals = decimals;
    r.mantissaFits = fits;
    if (fits) {
        r.mantissa = mantissa;
        r.value = DecimalValue(mantissa, decimals);
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), r.value);
        (void)end;
        // Too many digits for a double: a whole part beyond its range, or a fraction below it.
        if (error == std::errc::result_out_of_range) r.value = text[0] == '0' ? 0.0 : HUGE_VAL;
    }
    return r;
}

}  // namespace sonara4
