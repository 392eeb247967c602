#include "export/xlsx_export_writer.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <filesystem>

#include "base/file_problem.h"
#include "export/library_messages_hidden.h"

namespace sonara4 {
namespace {

lxw_error WriteRows(lxw_worksheet* sheet, const ExportSource& source)
{
    const ExportColumns columns = source.Columns();
    lxw_row_t r = 0;
    lxw_error e = LXW_NO_ERROR;
    source.ForEach([&](const ExportRow& row) {
        if (columns.textInA) {
            if (!row.text.empty()) e = worksheet_write_string(sheet, r, 0, row.text.c_str(), nullptr);
        } else {
            e = worksheet_write_number(sheet, r, 0, row.a, nullptr);
        }
        if (e == LXW_NO_ERROR && columns.count == 2)
            e = row.textB.empty() ? worksheet_write_number(sheet, r, 1, row.b, nullptr)
                                  : worksheet_write_string(sheet, r, 1, row.textB.c_str(), nullptr);
        ++r;
        return e == LXW_NO_ERROR;
    });
    return e;
}

}  // namespace

int WriteXlsxExport(const ExportSource& source, const std::string& path)
{
    // The row data of constant-memory mode goes to temporary files beside the workbook, so
    // that a full disk there is found here and nothing is left in the system's temp folder.
    const std::filesystem::path target(path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    const LibraryMessagesHidden quiet;
    errno = 0;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (!book) return errno ? errno : ENOMEM;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    const lxw_error written = sheet ? WriteRows(sheet, source) : LXW_ERROR_CREATING_TMPFILE;
    const int writeErrno = errno;
    errno = 0;
    const lxw_error closed = workbook_close(book);
    const int closeErrno = errno;
    if (written == LXW_NO_ERROR && closed == LXW_NO_ERROR) return 0;
    const int error = written != LXW_NO_ERROR ? writeErrno : closeErrno;
    return error ? error : WriteFailureCause(path);
}

}  // namespace sonara4
