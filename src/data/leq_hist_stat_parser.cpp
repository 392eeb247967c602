#include "data/report_parsers.h"

namespace sonara4 {
void ParseLeqHistStat(TextLineReader&, const ParseContext&, int, Report&) {}
}  // namespace sonara4
