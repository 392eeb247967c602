/*
 * Turns a path and a row source into a finished workbook or CSV file. The format is settled first,
 * then the spreadsheet library is loaded if needed, then a temporary file is opened, filled by one
 * of the two writers and committed. Each failure returns before the commit or comes from it, and
 * leaves one line of text in error.
 */
#include "export/export_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "export/csv_export_writer.h"
#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "export/xlsx_export_writer.h"

namespace sonara4 {

ExportFormat ExportFormatOf(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char holds for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".xlsx") return ExportFormat::Xlsx;
    if (ext == ".csv") return ExportFormat::Csv;
    return ExportFormat::Unknown;
}

bool WriteExportFile(const ExportSource& source, const std::string& path, ExportFormat format,
                     const ReplacementRules& rules, std::string& error)
{
    if (format == ExportFormat::Unknown) {
        error = "Cannot write " + path + ": the name must end with .xlsx or .csv";
        return false;
    }
    // The spreadsheet library is opened before the file, so that a missing library
    // leaves nothing behind.
    const XlsxLibrary* xlsx = nullptr;
    if (format == ExportFormat::Xlsx) {
        std::string missing;
        xlsx = LoadXlsxLibrary(missing);
        if (!xlsx) {
            error = "Cannot write " + path + ": " + missing;
            return false;
        }
    }
    AtomicFileReplacement file(path, rules);
    bool written = file.Open();
    // The workbook writer gets a path and returns a problem number, 0 for success; the CSV writer
    // uses the open Writer, whose write errors surface only in Commit.
    if (written && xlsx) {
        if (const int problem = WriteXlsxExport(*xlsx, source, file.TemporaryPath())) {
            error = CannotWriteLine(file.TargetName(), problem);
            return false;
        }
    } else if (written) {
        WriteCsvExport(source, file.Writer());
    }
    written = written && file.Commit();
    // A failed Open and a failed Commit both end here, since Commit is skipped when Open failed.
    if (!written) error = CannotWriteLine(file.TargetName(), file.Error());
    return written;
}

bool WriteExportFile(const ExportSource& source, const std::string& path, bool replaceExisting, std::string& error)
{
    return WriteExportFile(source, path, ExportFormatOf(path), {replaceExisting, {}}, error);
}

}  // namespace sonara4
