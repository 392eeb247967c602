/*
 * Converts between Revision and its word; the match is exact, so "New" gives nullopt.
 */
#include "base/revision.h"

namespace sonara4 {

std::optional<Revision> ParseRevision(std::string_view text)
{
    if (text == "new") return Revision::New;
    if (text == "old") return Revision::Old;
    return std::nullopt;
}

std::string_view RevisionName(Revision revision)
{
    return revision == Revision::New ? "new" : "old";
}

}  // namespace sonara4
