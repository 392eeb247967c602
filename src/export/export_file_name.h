#pragma once

#include <string>

#include "data/report_kind.h"

namespace sonara4 {

// The workbook name of an export, saying session and report:
// "<session title>_Report<N>_<kind>.xlsx", e.g. "SADumpFile_Report2_LeqHistory.xlsx".
std::string ExportFileName(const std::string& sessionPath, int section, ReportKind kind,
                           const std::string& extension = ".xlsx");

// folder + "/" + name, or, when a file of that name exists, the first free
// "<stem> (2)<ext>", "<stem> (3)<ext>", ... so that an export never replaces a file.
std::string FreeExportPath(const std::string& folder, const std::string& name);

}  // namespace sonara4
