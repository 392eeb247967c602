#pragma once

#include <string>

#include "export/export_rows.h"

namespace sonara4 {

// Writes the export as a workbook with one sheet into the file at path, which libxlsxwriter
// opens by name and writes in place (callers give it the temporary file of an
// AtomicFileReplacement). Texts become string cells and numbers number cells, from A1
// down; an empty history text leaves its cell empty. The workbook is written in
// constant-memory mode, so memory does not grow with the rows; the row data waits in
// temporary files of the library in the folder of path. Returns 0, or the errno value of
// the failure; the library's own messages stay off the terminal.
int WriteXlsxExport(const ExportSource& source, const std::string& path);

}  // namespace sonara4
