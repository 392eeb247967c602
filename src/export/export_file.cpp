#include "export/export_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "export/csv_export_writer.h"
#include "export/output_file_target.h"
#include "export/xlsx_export_writer.h"

namespace sonara4 {

ExportFormat ExportFormatOf(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".xlsx") return ExportFormat::Xlsx;
    if (ext == ".csv") return ExportFormat::Csv;
    return ExportFormat::Unknown;
}

bool WriteExportFile(const ExportSource& source, const std::string& path, bool replaceExisting, std::string& error)
{
    const ExportFormat format = ExportFormatOf(path);
    if (format == ExportFormat::Unknown) {
        error = "Cannot write " + path + ": the name must end with .xlsx or .csv";
        return false;
    }
    OutputFileTarget target(path, replaceExisting);
    if (!target.Prepare(error)) return false;
    const bool written = format == ExportFormat::Xlsx ? WriteXlsxExport(source, target.TemporaryPath(), error)
                                                      : WriteCsvExport(source, target.TemporaryPath(), error);
    if (!written) {
        // Messages name the final file, not the temporary one.
        const std::string& temp = target.TemporaryPath();
        for (auto at = error.find(temp); at != std::string::npos; at = error.find(temp))
            error.replace(at, temp.size(), path);
        return false;
    }
    return target.Commit(error);
}

}  // namespace sonara4
