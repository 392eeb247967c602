#pragma once

#include <string>

#include "export/export_rows.h"
#include "export/xlsx_library.h"

namespace sonara4 {

// Writes the export as a workbook with one sheet, through the functions of xlsx
// (LoadXlsxLibrary), into the file at path, which libxlsxwriter
// opens by name and writes in place (callers give it the temporary file of an
// AtomicFileReplacement). Row 1 names the columns with their units; the values follow
// from row 2: numbers as number cells, a history level's date-time as a date-time cell
// (left empty when unknown), a history line that is not a level as a text cell. The workbook is written in
// constant-memory mode, so memory does not grow with the rows; the row data waits in
// temporary files of the library in the folder of path. Returns 0, or the errno value of
// the failure; the library's own messages stay off the terminal.
int WriteXlsxExport(const XlsxLibrary& xlsx, const ExportSource& source, const std::string& path);

}  // namespace sonara4
