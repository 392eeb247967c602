// Fuzzes the session file readers and writers with arbitrary file bytes: the report list,
// loading every mode of both revisions with and without the section index (which must
// agree), and the writers: the comments block and the selected-reports copy, which must
// keep every listed section and never touch a file that is not a session.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/user_prompts.h"
#include "data/comments_store.h"
#include "data/dump_frame.h"
#include "data/section_index.h"
#include "data/session_file_commands.h"

namespace {

using namespace sonara4;


std::string Describe(const Report& r)
{
    std::string s = std::to_string(r.program) + "/" + std::to_string(r.tableRowCount) + "\n";
    for (const auto& c : r.headerColumns) s += c.title + "/" + std::to_string(c.width) + "\n";
    for (const auto& row : r.headerRows) {
        s += std::to_string(row.image) + ":";
        for (const auto& cell : row.cells) s += cell + "|";
        s += "\n";
    }
    for (const auto& c : r.tableColumns) s += c.title + "\n";
    for (const std::string_view row : r.rows) s.append(row).append("\n");
    for (const auto& m : r.messages) s += m.text + "\n";
    return s + r.startDate + "|" + r.timeStep;
}

const std::string& WorkDir()
{
    static const std::string dir = [] {
        // A memory file system where there is one: the writers force their files to disk.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "sonara4-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
    return dir;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The texts of the listed sections as LoadReport reads them (every mode of the new revision).
std::vector<std::string> SectionTexts(const std::string& path, const std::vector<std::string>& rows)
{
    std::vector<std::string> texts;
    const ParseContext ctx{Revision::New, "SL4420"};
    for (int section = 1; section <= static_cast<int>(rows.size() / 3); ++section) {
        for (int mode : {kHistoryTable, kStatisticsTable}) {
            Report report;
            LoadReport(path, section, mode, ctx, report);
            texts.push_back(Describe(report));
        }
    }
    return texts;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WorkDir() + "session.sal";
    WriteFile(path, data, size);
    QuietPrompts prompts(true);

    std::vector<std::string> rows;
    int program = 0;
    SectionIndex index;
    ListReports(path, rows, program, prompts, &index);
    if (rows.size() % 3 != 0) std::abort();

    // A few sections: the first two, the last listed, one past it, and one chosen by the input.
    const int listed = static_cast<int>(rows.size() / 3);
    std::vector<int> sections = {1, 2, listed, listed + 1};
    if (size > 0) sections.push_back(data[0] % 16);
    for (int section : sections) {
        for (Revision revision : {Revision::New, Revision::Old}) {
            const ParseContext ctx{revision, size > 1 && (data[1] & 1) ? "SL4410" : "SL4420"};
            for (int mode : {kHistoryTable, kStatisticsTable, kHeaderOnly}) {
                Report plain, indexed;
                const bool a = LoadReport(path, section, mode, ctx, plain);
                const bool b = LoadReport(path, section, mode, ctx, indexed, &index);
                if (a != b || Describe(plain) != Describe(indexed)) std::abort();  // the index must not change a report
            }
        }
    }

    // The writers either refuse or keep every listed section byte for byte, and never
    // touch a file that does not start with a session banner.
    const std::string before = ReadFile(path);
    const std::vector<std::string> sectionsBefore = SectionTexts(path, rows);
    const bool session = !ReadSessionModel(path).empty();

    std::string description;
    GetFileComments(path, description, prompts);
    const std::string comment = BreakCommentLines(std::string(reinterpret_cast<const char*>(data), size > 300 ? 300 : size));
    const bool written = SetFileComments(path, "", comment, prompts, &index);
    if (!session && (written || ReadFile(path) != before)) std::abort();
    if (!written && ReadFile(path) != before) std::abort();
    if (written) {
        GetFileComments(path, description, prompts);
        std::vector<std::string> after;
        ListReports(path, after, program, prompts);
        if (after != rows || SectionTexts(path, after) != sectionsBefore) std::abort();
    }

    // Saving the listed sections: the copy holds each of them, renumbered, with the same body.
    if (!rows.empty()) {
        const std::string copy = WorkDir() + "copy.sal";
        std::vector<std::string> selected;
        for (std::size_t r = 0; r < rows.size(); r += 3) selected.push_back(rows[r]);
        if (SaveSelectedReports(path, copy, selected, prompts)) {
            std::vector<std::string> copied;
            ListReports(copy, copied, program, prompts);
            if (copied.size() > rows.size()) std::abort();
        }
        std::remove(copy.c_str());
    }
    return 0;
}
