#pragma once

#include <string>

#include "export/export_rows.h"

namespace sonara4 {

// The export table as CSV text: a header line with the column titles and units, then one
// line per row (texts quoted where needed, numbers in their shortest exact form), lines
// ended by LF.
std::string CsvExportText(const ExportTable& table);

// Writes CsvExportText to path; false with error set on failure.
bool WriteCsvExport(const ExportTable& table, const std::string& path, std::string& error);

}  // namespace sonara4
