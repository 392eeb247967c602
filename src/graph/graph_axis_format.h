#pragma once

#include <string>

namespace sonara4 {

// The format of one axis: title, unit, precision and the three printf-style templates built
// from them (number alone; number and unit; title, number and unit). A "%" typed in the title
// or the unit is doubled in the templates, so it shows as typed and never acts as a conversion.
struct GraphAxisFormat {
    GraphAxisFormat() { Rebuild(); }

    // Sets the three fields and rebuilds the templates. The precision is kept within 0..10.
    void Set(const std::string& title, const std::string& unit, int precision);

    // The value formatted with style 0 (plain), 1 (with unit) or 2 (full); other styles give "".
    std::string Format(double value, int style) const;
    // The value as the formats show it: rounded to the precision.
    double Shown(double value) const;

    std::string m_strTitle;
    std::string m_strUnit;
    int m_nPrecision = 3;
    std::string m_strFormatPlain;
    std::string m_strFormatWithUnit;
    std::string m_strFormatFull;

private:
    void Rebuild();
};

// Expands a template holding "%%" and at most one "%0.<n>f" conversion with `value`. Anything
// else after a "%" is copied as it stands, so no template can read past its one argument.
std::string ExpandValueTemplate(const std::string& format, double value);

}  // namespace sonara4
