#include "data/report_parsers.h"

namespace sonara4 {
void ParseSingleData(TextLineReader&, const ParseContext&, Report&) {}
}  // namespace sonara4
