#pragma once

#include <string>
#include <string_view>

#include "export/export_rows.h"

namespace sonara4 {

// Writes the export as CSV to path: a header line with the column titles and units, then
// one line per row (texts quoted where needed, numbers in their shortest exact form),
// lines ended by LF. False with error set on failure.
// A CSV field: quoted (with doubled quotes) when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

bool WriteCsvExport(const ExportSource& source, const std::string& path, std::string& error);

}  // namespace sonara4
