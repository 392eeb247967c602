#pragma once

#include <optional>
#include <string_view>

namespace sonara4 {

// The instrument hardware revision a program talks to. Sonara4_N is built for the new
// revision, Sonara4_O for the old one; the value is handed to the program at start and
// every difference between the two is decided by testing it.
enum class Revision { New, Old };

// "new" / "old" as used on command lines.
std::optional<Revision> ParseRevision(std::string_view text);
std::string_view RevisionName(Revision revision);

// Number of the reverberation program in the views and commands of a revision.
constexpr int ReverbProgram(Revision revision) { return revision == Revision::New ? 4 : 3; }

}  // namespace sonara4
