#pragma once

#include <string>
#include <string_view>

#include "base/text_file_writer.h"
#include "export/export_rows.h"

namespace sonara4 {

// A CSV field: quoted (with doubled quotes) when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

// Writes the export as CSV to out: a header line with the column titles and units, then
// one line per row (a history level's date-time as "YYYY/MM/DD HH:MM:SS", texts quoted
// where needed, numbers in their shortest exact form), lines ended by LF. A failed write is kept by out and told when it is closed.
void WriteCsvExport(const ExportSource& source, TextFileWriter& out);

}  // namespace sonara4
