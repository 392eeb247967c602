// Loading the last section of a 100 MB session through the report list's section index,
// against loading the same section from a file that holds only it; and the report list of
// that session in a fresh sonara4-cli process against grep -c "Section:" on the same file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "data/dump_frame.h"
#include "sim/dump_generator.h"

namespace {

// Shows messages on stderr (a failed list must not pass unnoticed) and answers Yes.
class StderrPrompts : public sonara4::IUserPrompts {
public:
    void ShowMessage(const std::string& text, sonara4::MessageIcon) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool AskYesNo(const std::string&) override { return true; }
    bool AskOkCancel(const std::string&) override { return true; }
};

}  // namespace

int main()
{
    using namespace sonara4;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sonara4-bench-sections";
    fs::create_directories(dir);
    const std::string big = (dir / "big.sal").string();
    const std::string single = (dir / "single.sal").string();

    constexpr int kSections = 2000;
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = kSections;
    dumpRecipe.programs.assign(kSections, 1);  // Leq histories: the biggest sections
    // With 2000 sections of 5200 levels each, the session holds 10.4 million levels; the size this
    // gives is printed further down.
    dumpRecipe.historyLength = 5200;
    dumpRecipe.historyBlocks = 2;
    const std::string bytes = MakeSessionBytes("SL4420", GenerateDump(dumpRecipe));
    bench::WriteBytes(big, bytes);
    // The carriage return closes the number, so a longer number that begins with the same digits
    // cannot match.
    const std::string head = "Section: " + std::to_string(kSections) + "\r";
    const std::size_t last = bytes.find(head);
    if (last == std::string::npos) {
        std::fprintf(stderr, "generated session has no section %d\n", kSections);
        return 1;
    }
    // The small file is the session's first line with its line end, followed by everything from
    // the last section's heading on. The section keeps its number, which is why the load from this
    // file also asks for kSections and not for 1.
    bench::WriteBytes(single, bytes.substr(0, bytes.find("\r\n") + 2) + bytes.substr(last));
    std::printf("session: %.1f MB, %d sections; last section alone: %.1f kB\n", bytes.size() / 1e6, kSections,
                (bytes.size() - last) / 1e3);

    StderrPrompts prompts;
    // ListReports gets this index while it lists, so the listing has to run before the indexed
    // load below.
    SectionIndex index;
    std::vector<std::string> rows;
    int program = 0;
    const double listing = bench::BestSeconds(1, [&] {
        rows.clear();
        ListReports(big, rows, program, prompts, &index);
    });
    std::printf("ListReports with index: %.3f s (%zu rows)\n", listing, rows.size());

    const ParseContext ctx{Revision::New, "SL4420"};
    // The indexed loads add their row counts and the loads from the small file subtract theirs.
    // Both use 20 runs, so equal counts bring this back to 0; a wrap below zero on the way does no
    // harm in an unsigned type.
    std::size_t check = 0;
    const double indexed = bench::BestSeconds(20, [&] {
        Report r;
        LoadReport(big, kSections, kHistoryTable, ctx, r, &index);
        check += r.rows.size();
    });
    const double alone = bench::BestSeconds(20, [&] {
        Report r;
        LoadReport(single, kSections, kHistoryTable, ctx, r);
        check -= r.rows.size();
    });
    // The same load from the big file without the index, timed once and printed for reference; it
    // has no part in the ratio.
    const double scanned = bench::BestSeconds(1, [&] {
        Report r;
        LoadReport(big, kSections, kHistoryTable, ctx, r);
    });
    std::printf("last section: indexed %.3f ms, alone %.3f ms, without index %.1f ms (rows check %zu)\n",
                indexed * 1e3, alone * 1e3, scanned * 1e3, check);
    bench::PrintRatio("indexed / alone", indexed / alone, 1.5);

#ifdef SONARA4_CLI_PATH
    const std::string out = (dir / "out.txt").string();
    // The single quotes keep a path with spaces in one piece for the shell. Both commands write to
    // the same file, so each pays for output to disk in the same place.
    const std::string list = std::string("'") + SONARA4_CLI_PATH + "' list '" + big + "' > '" + out + "'";
    const std::string grep = "grep -c 'Section:' '" + big + "' > '" + out + "'";
    // The exit codes are or-ed together, so one failed run is still seen after later good ones.
    // grep also returns non-zero when no line matches.
    int status = 0;
    const double listed = bench::BestSeconds(3, [&] { status |= std::system(list.c_str()); });
    const double grepped = bench::BestSeconds(3, [&] { status |= std::system(grep.c_str()); });
    if (status != 0) {
        std::fprintf(stderr, "sonara4-cli list or grep failed\n");
        return 1;
    }
    std::printf("sonara4-cli list in a fresh process: %.3f s; grep -c: %.3f s\n", listed, grepped);
    bench::PrintRatio("report list / grep -c", listed / grepped, 3.0);
#endif
    fs::remove_all(dir);
    return 0;
}
