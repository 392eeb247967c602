/*
 * Checks how a frequency spectrum record becomes a Report with one row per band, holding the
 * frequency, "#" and the level. One test loads a section of the mixed sample, and the other feeds
 * text that mixes valid bands with near misses to fix which lines count. A band needs a number
 * before the "|", and a line of asterisks without "|" closes the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;
using Rows = std::vector<std::string>;

TEST(SpectrumParser, SampleGivesHzAndKhzBands)
{
    const Report r = LoadSection(FixturePath("samples/five_sections_mixed.sal"), 3, kNew4420);
    EXPECT_EQ(r.program, 2);
    // A "k" after the number selects kHz, set after two blanks; other bands get Hz after three.
    EXPECT_EQ(r.rows, (Rows{"31.5   Hz#63.3 dB", "63   Hz#58.2 dB", "125   Hz#53.4 dB", "250   Hz#54.4 dB",
                            "500   Hz#57.9 dB", "1.0  kHz#59.5 dB", "2.0  kHz#53.1 dB", "4.0  kHz#47.4 dB",
                            "8.0  kHz#61.4 dB", "16.0  kHz#64.7 dB"}));
    EXPECT_EQ(r.tableRowCount, 10);
    EXPECT_EQ(ColumnTitles(r.headerColumns), (Rows{"Date", "Gain", "Mem Unit", "Time step"}));
    EXPECT_EQ(ColumnTitles(r.tableColumns), (Rows{"Freq", "Leq"}));
    EXPECT_EQ(r.headerRows[0].cells, (Rows{"FREQ. SPECTRUM"}));
    EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  11:00:00", "20", "3", "1s"}));
}

TEST(SpectrumParser, BandLineRules)
{
    // The same text is loaded in both revisions. Its gain line has the microphone before the gain,
    // a form that gives "10" in either of them.
    for (const ParseContext& ctx : {kNew4420, kOld4410}) {
        SCOPED_TRACE(ctx.model);
        const Report r = LoadDump("Section: 1\nProgram: 2  FREQUENCY SPECTRUM ANALYSIS\n12 MAY 24 @ 11:00:00\n"
                                  "MICROPHONE TYPE MK221  GAIN 10\nMEMORY UNIT 3\nTime Step = 1 0 0 ms\n"
                                  " FREQ(Hz)    Leq(dB) |\n"
                                  "--------+----\n"      // no digit
                                  "  20      48.0\n"     // no "|" after the number
                                  "  ** |***\n"          // no digit before the "|"
                                  "  1.25k   - 3.5 |**\n"  // kHz band, level with an inner space
                                  "  500     57.9 |*****\n"  // "*****" with "|" is a band
                                  "  ok  |\n"            // no digit at all
                                  "*****************\n"  // "*****" without "|" ends the table
                                  "  2.0k    53.1 |*\n",
                                  ctx);
        // Inner blanks are removed from the level, so "- 3.5" becomes "-3.5". The 2.0k band is
        // missing because it stands after the closing line.
        EXPECT_EQ(r.rows, (Rows{"1.25  kHz#-3.5 dB", "500   Hz#57.9 dB"}));
        // The time step loses its blanks too: "1 0 0 ms" becomes "100ms".
        EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  11:00:00", "10", "3", "100ms"}));
    }
}

}  // namespace
}  // namespace sonara4
