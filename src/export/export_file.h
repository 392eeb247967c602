#pragma once

#include <string>

#include "base/atomic_file_replacement.h"
#include "export/export_rows.h"

namespace sonara4 {

enum class ExportFormat { Xlsx, Csv, Unknown };

// The format a file name asks for by its extension (.xlsx or .csv, any case).
ExportFormat ExportFormatOf(const std::string& path);

// Writes the export to path (kStandardOutputName: the standard output) in format, through
// AtomicFileReplacement with rules: path is untouched unless the file is complete. False
// with error set ("Cannot write <path>: <what went wrong>") on failure.
bool WriteExportFile(const ExportSource& source, const std::string& path, ExportFormat format,
                     const ReplacementRules& rules, std::string& error);

// The same in the format of path's extension; with replaceExisting false an existing file
// under path is an error.
bool WriteExportFile(const ExportSource& source, const std::string& path, bool replaceExisting, std::string& error);

}  // namespace sonara4
