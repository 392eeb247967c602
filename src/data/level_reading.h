#pragma once

#include <cstdint>
#include <string_view>

namespace sonara4 {

// The one reading of a level text of a report table (the text from a line's first digit,
// trimmed): a level is a plain decimal number, digits with at most one decimal point
// ("64.7", "105", "0.5"), with or without its unit ("62.0 dB"). Anything else that starts with a digit ("1.5e2", "64.7dB",
// "1e308") is not a level, and neither is a text whose line had a sign or a point just
// before its first digit ("-5", ".5"), since cutting the line there changed the number.
struct LevelReading {
    bool isLevel = false;
    double value = 0.0;          // nearest double to the decimal number
    std::uint64_t mantissa = 0;  // the digits without the point (when they fit)
    int decimals = 0;            // digits after the point
    bool mantissaFits = false;   // mantissa and decimals hold the number exactly
};

// charBefore: the character of the line just before the text (0 when none).
LevelReading ReadLevelText(std::string_view text, char charBefore = 0);

// A plain decimal number's value from its digits: mantissa / 10^decimals, the nearest
// double to it (decimals from 0 to 15, mantissa below 2^53).
double DecimalValue(std::uint64_t mantissa, int decimals);

}  // namespace sonara4
