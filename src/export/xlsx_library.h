#pragma once

#include <xlsxwriter.h>

#include <string>

namespace sonara4 {

// The functions of libxlsxwriter that the .xlsx writer calls. The library (with the zip and
// crypto libraries it pulls in) is opened the first time a workbook is written, not when a
// program starts: most runs of the programs never write one, and loading it costs every
// start-up time.
struct XlsxLibrary {
    decltype(&::workbook_new_opt) workbookNewOpt = nullptr;
    decltype(&::workbook_add_worksheet) workbookAddWorksheet = nullptr;
    decltype(&::workbook_add_format) workbookAddFormat = nullptr;
    decltype(&::workbook_close) workbookClose = nullptr;
    decltype(&::format_set_bold) formatSetBold = nullptr;
    decltype(&::format_set_num_format) formatSetNumFormat = nullptr;
    decltype(&::worksheet_set_column) worksheetSetColumn = nullptr;
    decltype(&::worksheet_write_number) worksheetWriteNumber = nullptr;
    decltype(&::worksheet_write_string) worksheetWriteString = nullptr;
};

// The library's functions, loaded once per process (safe from any thread); null when the
// library cannot be opened or lacks one of them, with problem set to a line that says so
// ("the spreadsheet library libxlsxwriter.so.4 is not installed (...)").
const XlsxLibrary* LoadXlsxLibrary(std::string& problem);

}  // namespace sonara4
