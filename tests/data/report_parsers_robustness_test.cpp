#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

const ParseContext kContexts[] = {kNew4420, kNew4410, kOld4420, kOld4410};
const int kModes[] = {kHistoryTable, kStatisticsTable, kHeaderOnly};

// What every parse must leave, whatever the bytes: the table shows exactly the rows made
// and the parameter row has one cell per header column.
void ExpectConsistent(const Report& r)
{
    EXPECT_EQ(r.tableRowCount, static_cast<int>(r.rows.size()));
    if (const HeaderRow* row = r.ParameterRow()) {
        EXPECT_EQ(row->cells.size(), r.headerColumns.size());
    }
}

void LoadEverything(const std::string& path, int sections)
{
    for (const ParseContext& ctx : kContexts)
        for (int section = 1; section <= sections; ++section)
            for (int mode : kModes) ExpectConsistent(LoadSection(path, section, ctx, mode));
}

TEST(ReportParsersRobustness, EveryTruncationOfTheMixedSample)
{
    const std::string whole = ReadBytes(FixturePath("samples/five_sections_mixed.sal"));
    ASSERT_GT(whole.size(), 2000u);
    TempDir dir;
    for (std::size_t cut = 0; cut <= whole.size(); cut += 7) {
        SCOPED_TRACE(cut);
        LoadEverything(dir.Write("cut.sal", whole.substr(0, cut)), 5);
    }
}

TEST(ReportParsersRobustness, GarbageAroundTheMarkers)
{
    // Pieces that steer the parsers into every branch, mixed with NUL bytes, lone CRs,
    // long runs without a line end and bytes above 127.
    const std::vector<std::string> pieces = {
        "Section: 1\n", "Section:2\n", "Program: 0 x\n", "Program: 1 x\n", "Program: 2 x\n",
        "Program: 4 x\n", "Program:3\n", "12 MAY 24 @ 10:00\n", "@", "=", "|", "*****", "***", "T",
        "k", "Leq p |\n", "dB", "L90", "L50", "L10", "GAIN", "MICROPHONE", "MEMORY UNIT",
        "Time Step = 1 s Noise = 2\n", "PEAK", "Hz", "%", "s ", "  ", " ", "1", "9.5", "-", "\n",
        "\r\n", "\r\r\n", "\r", std::string(1, '\0'), std::string(300, 'x'), "\xff\xfe",
    };
    std::mt19937 rng(20240512);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    TempDir dir;
    for (int round = 0; round < 150; ++round) {
        std::string bytes = "Section: 1\n";
        for (int i = 0; i < 400; ++i) bytes += pieces[pick(rng)];
        SCOPED_TRACE(round);
        LoadEverything(dir.Write("garbage.sal", bytes), 2);
    }
}

}  // namespace
}  // namespace sonara4
