#pragma once

#include <vector>

namespace sonara4 {

// Fits the columns of a list into the width it has. Each column starts at the width it
// is given (wanted) and is widened to what its texts need (needed) so that nothing is
// elided; when that overfills the list, the width is taken back from the columns that have
// more than they need, the widest slack first; room that is left over goes to the last
// column. Only when the texts themselves need more than the list has does the result
// exceed available (the list then scrolls). Missing needed entries count as 0.
std::vector<int> FitColumnWidths(const std::vector<int>& wanted, const std::vector<int>& needed, int available);

}  // namespace sonara4
