#pragma once

#include <string>

#include "export/export_rows.h"

namespace sonara4 {

enum class ExportFormat { Xlsx, Csv, Unknown };

// The format a file name asks for by its extension (.xlsx or .csv, any case).
ExportFormat ExportFormatOf(const std::string& path);

// Writes the export to path in the format of its extension, under a temporary name beside
// it that is renamed to path only when the file is complete. With replaceExisting false an
// existing file under path is an error. False with error set (and path untouched) on
// failure.
bool WriteExportFile(const ExportSource& source, const std::string& path, bool replaceExisting, std::string& error);

}  // namespace sonara4
