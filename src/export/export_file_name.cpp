/*
 * Builds the proposed name of an export from session, section and report kind, and finds a variant
 * of a name that is not yet taken in a folder.
 */
#include "export/export_file_name.h"

#include <filesystem>

namespace sonara4 {
namespace {

const char* KindName(ReportKind kind)
{
    switch (kind) {
    case ReportKind::SingleData: return "SingleData";
    case ReportKind::LeqHistory: return "LeqHistory";
    case ReportKind::LeqStatistic: return "LeqStatistic";
    case ReportKind::Spectrum: return "Spectrum";
    case ReportKind::Reverb: return "ReverbTime";
    case ReportKind::None: break;
    }
    return "Report";
}

}  // namespace

std::string ExportFileName(const std::string& sessionPath, int section, ReportKind kind, const std::string& extension)
{
    // stem drops the folder and the last extension only: "/data/Run.1.dat" gives "Run.1".
    std::string title = std::filesystem::path(sessionPath).stem().string();
    if (title.empty()) title = "Session";
    return title + "_Report" + std::to_string(section) + "_" + KindName(kind) + extension;
}

std::string FreeExportPath(const std::string& folder, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path base(name);
    fs::path candidate = fs::path(folder) / base;
    std::error_code ec;
    // Counting starts at 2 because the plain name is the first: with "a.csv" and "a (2).csv"
    // present the result is "a (3).csv". With the error code passed, exists does not throw and
    // gives false when the check fails, which ends the loop.
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = fs::path(folder) / (base.stem().string() + " (" + std::to_string(n) + ")" + base.extension().string());
    return candidate.string();
}

}  // namespace sonara4
