#include "data/report_parsers.h"

namespace sonara4 {
void ParseReverb(TextLineReader&, const ParseContext&, Report&) {}
}  // namespace sonara4
