/*
 * Turns axis values into text with a title, a unit and a fixed number of decimals. Set stores
 * these and rebuilds three templates; Format picks one by style and has ExpandValueTemplate fill
 * in the value. That function reads the templates itself, so titles and units are not handed to
 * printf as a format.
 */
#include "graph/graph_axis_format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace sonara4 {

namespace {

// A unit of "%" is stored as "%%", which ExpandValueTemplate turns back into "%".
std::string EscapePercent(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

std::string FixedValue(double value, int precision)
{
    // Room for the largest double: 309 digits, a sign, a point and 10 decimals make 321
    // characters.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%0.*f", precision, value);
    return buffer;
}

}  // namespace

void GraphAxisFormat::Set(const std::string& title, const std::string& unit, int precision)
{
    m_strTitle = title;
    m_strUnit = unit;
    // -1 becomes 0 and 12 becomes 10, the same upper limit ExpandValueTemplate applies.
    m_nPrecision = std::clamp(precision, 0, 10);
    Rebuild();
}

void GraphAxisFormat::Rebuild()
{
    const std::string number = "%0." + std::to_string(m_nPrecision) + "f";
    m_strFormatPlain = number;
    m_strFormatWithUnit = number + " " + EscapePercent(m_strUnit);
    // Title "Level", unit "dB" and precision 1 give "Level: %0.1f dB", so 62.34 reads "Level: 62.3
    // dB".
    m_strFormatFull = EscapePercent(m_strTitle) + ": " + number + " " + EscapePercent(m_strUnit);
}

std::string GraphAxisFormat::Format(double value, int style) const
{
    switch (style) {
    case 0: return ExpandValueTemplate(m_strFormatPlain, value);
    case 1: return ExpandValueTemplate(m_strFormatWithUnit, value);
    case 2: return ExpandValueTemplate(m_strFormatFull, value);
    default: return {};
    }
}

double GraphAxisFormat::Shown(double value) const
{
    // Rounded by the same printf conversion the templates use, so that a value halfway
    // between two shown values goes the way its text does.
    char text[400];
    // With precision 1, 62.34 gives 62.3. Writing and reading follow the same locale, so the
    // decimal point is understood.
    std::snprintf(text, sizeof text, "%.*f", m_nPrecision, value);
    return std::strtod(text, nullptr);
}

std::string ExpandValueTemplate(const std::string& format, double value)
{
    std::string out;
    // Only the first conversion takes the value; a later one is copied as text.
    bool converted = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // "%0.<digits>f" (the only conversion the templates hold).
        std::size_t j = i + 1;
        // For a '%' at the very end j equals the size, which compare accepts and reports as no
        // match.
        if (!converted && format.compare(j, 2, "0.") == 0) {
            j += 2;
            int precision = 0;
            const std::size_t digitsFrom = j;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) && j - digitsFrom < 2)
                precision = precision * 10 + (format[j++] - '0');
            if (j > digitsFrom && j < format.size() && format[j] == 'f') {
                out += FixedValue(value, std::min(precision, 10));
                converted = true;
                // Leaves i on the 'f'; the loop's own step moves past it.
                i = j;
                continue;
            }
        }
        // Not a conversion after all: the '%' is kept, and the characters after it are copied by
        // the next rounds.
        out += '%';
    }
    return out;
}

}  // namespace sonara4
