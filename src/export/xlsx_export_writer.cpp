/*
 * Streams the rows of an export into a one-sheet workbook through the function pointers of
 * XlsxLibrary. WriteXlsxExport creates the book, WriteRows puts down the header and then one sheet
 * row per ExportRow, and closing the book completes the file. The first library error stops the
 * writing of cells, but the book is closed all the same. errno is saved after each phase, so that
 * the result names the failure that came first.
 */
#include "export/xlsx_export_writer.h"

#include <cerrno>
#include <cmath>
#include <filesystem>

#include "base/file_problem.h"
#include "export/library_messages_hidden.h"
#include "export/xlsx_library.h"

namespace sonara4 {
namespace {

// Days from the spreadsheet's day 0 (1899/12/30) to 1970/01/01, where clock times count
// from: a date-time cell holds days and fractions of a day.
constexpr double kSerialDayOfClockZero = 25569.0;
// Clock times are in seconds: 43200 / 86400 + 25569 = 25569.5, which is 1970/01/01 12:00:00.
constexpr double kSecondsPerDay = 86400.0;

struct SheetFormats {
    lxw_format* title = nullptr;
    lxw_format* dateTime = nullptr;
};

SheetFormats AddFormats(const XlsxLibrary& xlsx, lxw_workbook* book)
{
    // The book owns the formats and frees them on closing. One that could not be made stays null,
    // and its cells are written without formatting.
    SheetFormats formats{xlsx.workbookAddFormat(book), xlsx.workbookAddFormat(book)};
    if (formats.title) xlsx.formatSetBold(formats.title);
    if (formats.dateTime) xlsx.formatSetNumFormat(formats.dateTime, "yyyy/mm/dd hh:mm:ss");
    return formats;
}

lxw_error WriteHeader(const XlsxLibrary& xlsx, lxw_worksheet* sheet, const ExportColumns& columns, const SheetFormats& formats)
{
    // Wide enough for a whole date-time, so that no cell shows "####".
    lxw_error e = xlsx.worksheetSetColumn(sheet, 0, 0, columns.clockInA ? 20 : 12, nullptr);
    if (e == LXW_NO_ERROR && columns.count == 2) e = xlsx.worksheetSetColumn(sheet, 1, 1, 16, nullptr);
    if (e == LXW_NO_ERROR) e = xlsx.worksheetWriteString(sheet, 0, 0, columns.titleA.c_str(), formats.title);
    if (e == LXW_NO_ERROR && columns.count == 2) e = xlsx.worksheetWriteString(sheet, 0, 1, columns.titleB.c_str(), formats.title);
    return e;
}

lxw_error WriteRows(const XlsxLibrary& xlsx, lxw_worksheet* sheet, const ExportSource& source, const SheetFormats& formats)
{
    const ExportColumns columns = source.Columns();
    // Without columns the sheet stays empty, and that counts as success.
    if (columns.count == 0) return LXW_NO_ERROR;
    lxw_error e = WriteHeader(xlsx, sheet, columns, formats);
    // Rows must go downwards without returning: in constant-memory mode a row is flushed once a
    // later one is begun.
    lxw_row_t r = 1;
    source.ForEach([&](const ExportRow& row) {
        // Catches a failed header at the first row, so that e keeps that error.
        if (e != LXW_NO_ERROR) return false;
        // An unknown clock (NaN) writes no cell in the first column, but the second column and the
        // row number go on as usual.
        if (!columns.clockInA)
            e = xlsx.worksheetWriteNumber(sheet, r, 0, row.a, nullptr);
        else if (!std::isnan(row.clock))
            e = xlsx.worksheetWriteNumber(sheet, r, 0, row.clock / kSecondsPerDay + kSerialDayOfClockZero, formats.dateTime);
        if (e == LXW_NO_ERROR && columns.count == 2)
            e = row.textB.empty() ? xlsx.worksheetWriteNumber(sheet, r, 1, row.b, nullptr)
                                  : xlsx.worksheetWriteString(sheet, r, 1, row.textB.c_str(), nullptr);
        ++r;
        return e == LXW_NO_ERROR;
    });
    return e;
}

}  // namespace

int WriteXlsxExport(const XlsxLibrary& xlsx, const ExportSource& source, const std::string& path)
{
    // The row data of constant-memory mode goes to temporary files beside the workbook, so
    // that a full disk there is found here and nothing is left in the system's temp folder.
    const std::filesystem::path target(path);
    // options.tmpdir only points into this string, so it has to outlive the call that reads the
    // options.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    const LibraryMessagesHidden quiet;
    // Cleared so that a value left by earlier calls is not taken for the cause of a failure here.
    errno = 0;
    lxw_workbook* book = xlsx.workbookNewOpt(path.c_str(), &options);
    if (!book) return errno ? errno : ENOMEM;
    lxw_worksheet* sheet = xlsx.workbookAddWorksheet(book, nullptr);
    const lxw_error written = sheet ? WriteRows(xlsx, sheet, source, AddFormats(xlsx, book)) : LXW_ERROR_CREATING_TMPFILE;
    const int writeErrno = errno;
    errno = 0;
    // Needed after a failed write too, because closing is what frees the book. The sheet and
    // formats are gone afterwards.
    const lxw_error closed = xlsx.workbookClose(book);
    const int closeErrno = errno;
    if (written == LXW_NO_ERROR && closed == LXW_NO_ERROR) return 0;
    // The earlier failure wins: if writing a row and closing both fail, the errno saved after the
    // rows is returned. When that is 0, WriteFailureCause supplies the value.
    const int error = written != LXW_NO_ERROR ? writeErrno : closeErrno;
    return error ? error : WriteFailureCause(path);
}

}  // namespace sonara4
