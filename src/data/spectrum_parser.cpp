#include "data/report_parsers.h"

namespace sonara4 {
void ParseSpectrum(TextLineReader&, const ParseContext&, Report&) {}
}  // namespace sonara4
