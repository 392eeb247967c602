#pragma once

#include <string>

#include "export/export_rows.h"

namespace sonara4 {

// Writes the export as a workbook with one sheet to path (the file is created or
// replaced as libxlsxwriter does it; callers go through OutputFileTarget). Texts become
// string cells and numbers number cells, from A1 down; an empty history text leaves its
// cell empty. The workbook is written in constant-memory mode, so memory does not grow
// with the rows. False with error set on failure.
bool WriteXlsxExport(const ExportSource& source, const std::string& path, std::string& error);

}  // namespace sonara4
