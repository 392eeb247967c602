#pragma once

#include <string>
#include <string_view>

namespace sonara4 {

// Converts the instrument's date line, day, three-letter month and two-digit year
// separated by spaces and followed by the time ("12 MAY 24 @ 10:22:05"), to
// year/month/day followed by the rest ("2024/05/12  10:22:05"). Years up to 50 are
// 20xx, later ones 19xx. Months are mapped by the instrument's names (January is
// "GEN"); an unknown month text stays as written. A text of fewer than two characters
// comes back trimmed but otherwise unchanged; a text without a further space after the
// year gives an empty result. Every "@" is removed.
std::string ConvertDumpDate(std::string_view date);

}  // namespace sonara4
