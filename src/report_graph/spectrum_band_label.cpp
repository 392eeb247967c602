/*
 * Strips the unit letters and blanks from a band text, splits the rest into a leading number and a
 * suffix, and shortens the number. "1.0  kHz" becomes "1.0k", then "1" and "k", and gives "1k".
 */
#include "report_graph/spectrum_band_label.h"

namespace sonara4 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// End of the decimal number at the start of text (digits, a point, digits).
std::size_t NumberEnd(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    return i;
}

}  // namespace

std::string SpectrumBandLabel(std::string_view bandText)
{
    std::string label;
    for (const char c : bandText)
        if (c != 'H' && c != 'z' && c != ' ') label.push_back(c);

    std::string number = label.substr(0, NumberEnd(label));
    const std::string rest = label.substr(number.size());
    const bool hasDigit = number.find_first_of("0123456789") != std::string::npos;
    // Without a point the zeros count, so "100" stays whole. The point also stops the loop before
    // the string runs empty.
    if (hasDigit && number.find('.') != std::string::npos) {
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
        // ".0" loses its zero and its point, which leaves nothing to show.
        if (number.empty()) number = "0";
    }
    return number + rest;
}

}  // namespace sonara4
