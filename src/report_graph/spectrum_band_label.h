#pragma once

#include <string>
#include <string_view>

namespace sonara4 {

// The label under a spectrum bar, from the band text of a spectrum row ("31.5   Hz",
// "1.25  kHz", "1.0  kHz"): the band's number in its shortest decimal form, followed by "k"
// for a band in kilohertz ("31.5", "1.25k", "1k"). Zeros after the decimal point are dropped
// only at the end of the number, so no two bands share a label ("1.00 kHz" gives "1k",
// "10.05 kHz" gives "10.05k", "100 Hz" gives "100").
std::string SpectrumBandLabel(std::string_view bandText);

}  // namespace sonara4
