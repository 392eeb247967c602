#pragma once

#include "app/session_document.h"

namespace sonara4::cli {

// Prints the report list of the document's session file on stdout, as `list` does: JSON
// {"model", "rows", "current_program"} or one line per report.
void PrintReportList(const SessionDocument& document, bool json);

}  // namespace sonara4::cli
