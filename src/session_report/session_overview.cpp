/*
 * Collects the facts for the report's first page from the session file. ListReports goes first and
 * alone decides success; after it, a missing model, firmware or file time just leaves its field
 * empty. The firmware search works on lines already read by HeadLines and needs no file.
 */
#include "session_report/session_overview.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "base/text_line_reader.h"
#include "base/text_slices.h"
#include "data/comments_store.h"
#include "data/dump_frame.h"
#include "data/section_index.h"
#include "data/session_file_commands.h"
#include "print/report_print_lists.h"

namespace sonara4 {
namespace {

// The lines of the file before the first section header.
std::vector<std::string> HeadLines(const std::string& path)
{
    std::vector<std::string> lines;
    TextLineReader reader;
    if (!reader.Open(path)) return lines;
    std::string line;
    while (reader.ReadLine(line)) {
        // Stopping at the first header keeps an "FW" further down in the reports from being taken
        // for the instrument's firmware.
        if (SectionIndex::HeaderNumber(text::SpaceFree(line))) break;
        lines.push_back(line);
    }
    return lines;
}

std::string LocalTimeText(const std::filesystem::file_time_type& time)
{
    // The file clock may count from another epoch than the system clock, and its ticks may be
    // finer, hence the conversion and then the cast.
    const auto system = std::chrono::file_clock::to_sys(time);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::string FirmwareOfHeadLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string word;
        while (words >> word)
            if (word == "FW" || word == "REV.") {
                // Words are compared whole and by case: "Unit 7 FW 3.20" gives "3.20", while
                // "FW:3.20" does not match. When "FW" ends its line, the search goes on with the
                // next line.
                std::string firmware;
                if (words >> firmware) return firmware;
            }
    }
    return {};
}

bool ReadSessionOverview(const std::string& path, SessionOverview& overview, IUserPrompts& prompts)
{
    std::vector<std::string> rows;
    int firstProgram = 0;
    if (!ListReports(path, rows, firstProgram, prompts)) return false;
    overview.path = path;
    overview.fileName = std::filesystem::path(path).filename().string();
    overview.model = ReadSessionModel(path);
    overview.firmware = FirmwareOfHeadLines(HeadLines(path));
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (!error) overview.fileWritten = LocalTimeText(written);
    std::string channelDescription;
    // The loops below strip empty pieces from both ends and keep those between: "", "a", "", "b",
    // "" becomes "a", "", "b".
    overview.comments = CommentPieces(GetFileComments(path, channelDescription, prompts));
    while (!overview.comments.empty() && overview.comments.back().empty()) overview.comments.pop_back();
    while (!overview.comments.empty() && overview.comments.front().empty()) overview.comments.erase(overview.comments.begin());
    // The rows are a flat list of three per report. Six rows give section 1 from rows 1 and 2 and
    // section 2 from rows 4 and 5. Testing i + 2 avoids the unsigned wrap that size() - 2 would
    // have on an empty list.
    for (std::size_t i = 0; i + 2 < rows.size(); i += 3)
        overview.reports.push_back({static_cast<int>(i / 3) + 1, rows[i + 1], rows[i + 2]});
    return true;
}

}  // namespace sonara4
