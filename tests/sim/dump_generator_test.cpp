/*
 * Checks the text of generated memory dumps by taking it apart much as a reader of the dump would.
 * DumpLines strips and checks the line endings, Sections groups the lines under their headers, and
 * the tests then look for marker lines and fixed columns within a section. Most tests set a recipe
 * to one program so that section 0 is the one of interest. The last test covers the session form
 * of a dump, whose line endings differ.
 */
#include "sim/dump_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace sonara4 {
namespace {

// The dump's lines without their CR LF; fails the test when a line has another ending.
std::vector<std::string> DumpLines(const std::string& dump)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < dump.size()) {
        const std::size_t lf = dump.find('\n', start);
        EXPECT_NE(lf, std::string::npos) << "dump does not end with a line end";
        if (lf == std::string::npos) break;
        // The line end is CR LF, so a line needs at least the CR before its LF. For "AB\r\n" lf is
        // 3 and the length 3 - 0 - 1 = 2 keeps "AB".
        EXPECT_TRUE(lf > start && dump[lf - 1] == '\r') << "line without CR LF at byte " << lf;
        std::string line = dump.substr(start, lf - start - 1);
        // A CR still left in the line would mean a doubled or stray one, as only the session form
        // has.
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        lines.push_back(std::move(line));
        start = lf + 1;
    }
    return lines;
}

// Lines of one section, from its program line up to (not including) the next header.
std::vector<std::vector<std::string>> Sections(const std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> sections;
    for (const auto& line : lines) {
        // Headers must count up from 1 without gaps. They are not stored, so element 0 of a
        // section is its program line; what comes before the first header is dropped.
        if (line.rfind("Section: ", 0) == 0) {
            EXPECT_EQ(line, "Section: " + std::to_string(sections.size() + 1));
            sections.emplace_back();
        } else if (!sections.empty()) {
            sections.back().push_back(line);
        }
    }
    return sections;
}

// Takes a plain function pointer, so a lambda passed here must not capture anything.
std::size_t CountIf(const std::vector<std::string>& lines, bool (*pred)(const std::string&))
{
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), pred));
}

bool HasDigitFirst(const std::string& line)
{
    const auto p = line.find_first_not_of(' ');
    // The cast is needed because isdigit is undefined for negative char values.
    return p != std::string::npos && std::isdigit(static_cast<unsigned char>(line[p]));
}

TEST(DumpGenerator, FrameHasHeadSectionsProgramsAndDateLines)
{
    struct Case { Revision revision; const char* model; std::vector<std::string> programLines; };
    // The two revisions differ in the number of the reverberation program: 4 in the new one, 3 in
    // the old. The recipe names no programs, so these five sections are what its defaults give.
    const std::vector<Case> cases = {
        {Revision::New, "SL4420",
         {"Program: 0  SINGLE DATA RECORD", "Program: 1  Leq HISTORY AND STATISTICS",
          "Program: 2  FREQUENCY SPECTRUM ANALYSIS", "Program: 4  REVERBERATION TIME CALCULATION",
          "Program: 0  SINGLE DATA RECORD"}},
        {Revision::Old, "SL4410",
         {"Program: 0  SINGLE DATA RECORD", "Program: 1  Leq HISTORY AND STATISTICS",
          "Program: 2  FREQUENCY SPECTRUM ANALYSIS", "Program: 3  REVERBERATION TIME CALCULATION",
          "Program: 0  SINGLE DATA RECORD"}},
    };
    for (const auto& c : cases) {
        DumpRecipe dumpRecipe;
        dumpRecipe.model = c.model;
        dumpRecipe.revision = c.revision;
        const auto lines = DumpLines(GenerateDump(dumpRecipe));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], std::string("ARVICON ") + c.model + "  MEMORY DUMP");
        EXPECT_EQ(lines[1], "");
        const auto sections = Sections(lines);
        ASSERT_EQ(sections.size(), c.programLines.size());
        for (std::size_t i = 0; i < sections.size(); ++i) {
            ASSERT_GE(sections[i].size(), 4u);
            EXPECT_EQ(sections[i][0], c.programLines[i]);
            EXPECT_TRUE(HasDigitFirst(sections[i][1])) << sections[i][1];
            EXPECT_NE(sections[i][1].find(" @ "), std::string::npos);
            EXPECT_EQ(sections[i].back(), "") << "a section ends with an empty line";
            EXPECT_EQ(sections[i][3], "MEMORY UNIT " + std::to_string(i + 1));
            // The gain is read 5 characters after "GAIN".
            const auto gain = sections[i][2].find("GAIN ");
            ASSERT_NE(gain, std::string::npos);
            // Compares two truths: the old revision's line must begin with MICROPHONE, and the new
            // one's must not.
            EXPECT_EQ(c.revision == Revision::Old, sections[i][2].find("MICROPHONE") == 0);
            if (c.revision == Revision::Old) {
                EXPECT_GE(gain, 20u);
            }
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(sections[i][2][gain + 5])));
        }
    }
}

TEST(DumpGenerator, DoseLinesOnlyForSl4410AndDoseFitsItsField)
{
    for (Revision revision : {Revision::New, Revision::Old}) {
        for (const char* model : {"SL4410", "SL4420"}) {
            DumpRecipe dumpRecipe;
            dumpRecipe.model = model;
            dumpRecipe.revision = revision;
            dumpRecipe.programs = {0};
            const auto section = Sections(DumpLines(GenerateDump(dumpRecipe))).at(0);
            std::vector<std::string> doses;
            for (const auto& line : section)
                if (line.rfind("DOSE", 0) == 0) doses.push_back(line);
            // The model alone decides this: SL4410 has two dose lines in both revisions, SL4420
            // none.
            ASSERT_EQ(doses.size(), std::string(model) == "SL4410" ? 2u : 0u) << model;
            for (const auto& dose : doses) {
                // The value is read as the 8 characters that end with "%".
                const auto percent = dose.find('%');
                ASSERT_NE(percent, std::string::npos);
                // Guards the subtraction below against wrapping. With "%" at column 12 the field
                // is columns 5 to 12.
                ASSERT_GE(percent, 7u);
                const std::string field = dose.substr(percent - 7, 8);
                EXPECT_EQ(field.find_first_not_of(" 0123456789.%"), std::string::npos) << dose;
                EXPECT_NE(field.find_first_of("0123456789"), std::string::npos) << dose;
            }
        }
    }
}

TEST(DumpGenerator, HistoryHasRequestedLevelsInBlocksForBothLayouts)
{
    for (Revision revision : {Revision::New, Revision::Old}) {
        DumpRecipe dumpRecipe;
        dumpRecipe.model = "SL4410";
        dumpRecipe.revision = revision;
        dumpRecipe.programs = {1};
        // Seven levels do not divide evenly into three blocks, so the generator has to place the
        // remainder without losing or adding a level.
        dumpRecipe.historyLength = 7;
        dumpRecipe.historyBlocks = 3;
        const auto section = Sections(DumpLines(GenerateDump(dumpRecipe))).at(0);
        const auto head = std::find(section.begin(), section.end(), "   Leq   p(%) |");
        ASSERT_NE(head, section.end());
        // History lines: after the time step line and before the statistics head.
        const auto timeStep = std::find_if(section.begin(), section.end(),
                                           [](const std::string& l) { return l.rfind("Time Step", 0) == 0; });
        ASSERT_NE(timeStep, section.end());
        EXPECT_NE(timeStep->find(revision == Revision::Old ? "NET =" : "Noise Event Thr ="), std::string::npos);
        const std::vector<std::string> history(timeStep + 1, head);
        // Each block opens with a line holding "@"; the level lines have none, which is how the
        // loop below tells them apart.
        const auto blockStarts = CountIf(history, [](const std::string& l) { return l.find('@') != std::string::npos; });
        EXPECT_EQ(blockStarts, 3u);
        std::size_t levels = 0;
        for (const auto& line : history) {
            if (line.find('@') != std::string::npos || line.empty()) continue;
            ++levels;
            if (revision == Revision::New) {
                EXPECT_LE(line.size(), 10u) << "a longer line would read as a block start";
            } else {
                EXPECT_NE(line.find("s "), std::string::npos) << line;
            }
        }
        EXPECT_EQ(levels, 7u);
        if (revision == Revision::Old) {
            // No empty line inside the old layout's history: it would end the history there.
            EXPECT_EQ(std::count(history.begin(), history.end(), ""), 0);
        }
        // The last line of a section is empty, so the one before it, at end()[-2], closes the
        // statistics.
        EXPECT_EQ(section.end()[-2].rfind("L10 = ", 0), 0u);
    }
}

TEST(DumpGenerator, NoHistoryGoesStraightToStatistics)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.programs = {1};
    dumpRecipe.historyLength = 0;
    const auto section = Sections(DumpLines(GenerateDump(dumpRecipe))).at(0);
    const auto timeStep = std::find_if(section.begin(), section.end(),
                                       [](const std::string& l) { return l.rfind("Time Step", 0) == 0; });
    ASSERT_NE(timeStep, section.end());
    // Empty lines may stand between the two, but no history line: the first text after the time
    // step must be the statistics head.
    const auto next = std::find_if(timeStep + 1, section.end(), [](const std::string& l) { return !l.empty(); });
    ASSERT_NE(next, section.end());
    EXPECT_EQ(*next, "   Leq   p(%) |");
}

TEST(DumpGenerator, StatisticsLieOnTheInstrumentsClassesUnlessAskedOtherwise)
{
    const struct {
        Revision revision;
        StatisticsSpacing spacing;
        // The instrument's classes shift down as the gain goes up, so the first class is this
        // value less the gain read from the section.
        int floorAtGainZero;  // first class at gain 0; -1: 30 dB whatever the gain
        int width, count;
    } cases[] = {{Revision::New, StatisticsSpacing::InstrumentClasses, 75, 2, 36},
                 {Revision::Old, StatisticsSpacing::InstrumentClasses, 65, 2, 36},
                 {Revision::New, StatisticsSpacing::FiveDecibels, -1, 5, 14}};
    for (const auto& c : cases) {
        DumpRecipe dumpRecipe;
        dumpRecipe.revision = c.revision;
        dumpRecipe.statisticsSpacing = c.spacing;
        // Three sections are checked, each against the gain printed in its own head.
        dumpRecipe.programs = {1, 1, 1};
        for (const auto& section : Sections(DumpLines(GenerateDump(dumpRecipe)))) {
            const auto gainLine = std::find_if(section.begin(), section.end(),
                                               [](const std::string& l) { return l.find("GAIN ") != std::string::npos; });
            ASSERT_NE(gainLine, section.end());
            const int gain = std::stoi(gainLine->substr(gainLine->find("GAIN ") + 5));
            const auto head = std::find(section.begin(), section.end(), "   dB     %   |");
            ASSERT_NE(head, section.end());
            // For the new revision at a gain of 30 this is 75 - 30 = 45, and its 36 classes run
            // 45, 47, up to 115. The 5 dB spacing runs from 30 to 95 in 14 classes at every gain.
            const int first = c.floorAtGainZero < 0 ? 30 : c.floorAtGainZero - gain;
            double total = 0.0;
            for (int i = 0; i < c.count; ++i) {
                const std::string& row = head[1 + i];
                EXPECT_DOUBLE_EQ(std::stod(row), first + i * c.width) << row;
                // stod above reads the class at the start of the row; the percentage is the next
                // text from column 8 on.
                total += std::stod(row.substr(row.find_first_not_of(' ', 8)));
            }
            // L90 must follow straight after the last class, which proves that there are no more
            // rows than counted.
            EXPECT_EQ(head[1 + c.count].rfind("L90 = ", 0), 0u) << head[1 + c.count];
            // A level outside the classes would be missing from the sum and pull it below 100.
            EXPECT_NEAR(total, 100.0, 0.5) << "every level in a class";
        }
    }
}

TEST(DumpGenerator, ReverbHasDecayLinesWithoutTAndThreeTimes)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.programs = {4};
    dumpRecipe.decayLength = 25;
    const auto section = Sections(DumpLines(GenerateDump(dumpRecipe))).at(0);
    const auto trigger = std::find_if(section.begin(), section.end(),
                                      [](const std::string& l) { return l.rfind("Trigger = ", 0) == 0; });
    ASSERT_NE(trigger, section.end());
    // The search starts after the trigger line because that line has a "T" itself. The first later
    // "T" marks the end of the decay, so a decay line containing one would cut the count short.
    const auto firstT = std::find_if(trigger + 1, section.end(),
                                     [](const std::string& l) { return l.find('T') != std::string::npos; });
    EXPECT_EQ(firstT - trigger - 1, 25);
    // Makes sure firstT[0] to firstT[3] exist before they are read.
    ASSERT_GE(section.end() - firstT, 4);
    EXPECT_EQ(firstT[0].rfind("T10 = ", 0), 0u);
    EXPECT_EQ(firstT[1].rfind("T20 = ", 0), 0u);
    EXPECT_EQ(firstT[2].rfind("T30 = ", 0), 0u);
    EXPECT_NE(firstT[3].find("***"), std::string::npos);
}

TEST(DumpGenerator, SpectrumBandsHaveLevelBetweenUnitAndBar)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.programs = {2};
    const auto section = Sections(DumpLines(GenerateDump(dumpRecipe))).at(0);
    int bands = 0;
    for (const auto& line : section) {
        const auto bar = line.find('|');
        const auto digit = line.find_first_of("0123456789");
        // A band line has a digit before its first bar; lines without a bar, or with digits only
        // after it, are passed over.
        if (bar == std::string::npos || digit == std::string::npos || digit > bar) continue;
        ++bands;
        // The frequency ends at a "k" or, failing that, at the first space. In "  1k  62.5 |" the
        // k is at column 3 and the bar at 11, leaving "62.5" once the spaces are gone; in "500
        // 60.1 |" the space at column 3 does the same job.
        auto unit = line.find('k', digit + 1);
        if (unit == std::string::npos) unit = line.find(' ', digit + 1);
        // Also fails when no unit was found, since npos is greater than the bar's position.
        ASSERT_LT(unit, bar) << line;
        std::string level = line.substr(unit + 1, bar - unit - 1);
        level.erase(std::remove(level.begin(), level.end(), ' '), level.end());
        EXPECT_FALSE(level.empty()) << line;
        EXPECT_EQ(level.find_first_not_of("0123456789."), std::string::npos) << line;
    }
    EXPECT_EQ(bands, 10);
}

TEST(DumpGenerator, SameSpecGivesSameBytesAndSeedChangesLevels)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 8;
    // Two calls with one recipe must agree byte for byte, so the output may not depend on a clock
    // or on state kept between calls.
    EXPECT_EQ(GenerateDump(dumpRecipe), GenerateDump(dumpRecipe));
    DumpRecipe other = dumpRecipe;
    other.seed = 2;
    EXPECT_NE(GenerateDump(dumpRecipe), GenerateDump(other));
}

TEST(DumpGenerator, ExplicitProgramsGiveTheSectionsAndBadProgramThrows)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 5;
    // The explicit list wins over the section count: 5 are asked for above, but these three
    // programs give three sections, repeats included.
    dumpRecipe.programs = {2, 2, 7};
    const auto sections = Sections(DumpLines(GenerateDump(dumpRecipe)));
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0][0].rfind("Program: 2", 0), 0u);
    EXPECT_EQ(sections[1][0].rfind("Program: 2", 0), 0u);
    EXPECT_EQ(sections[2][0].rfind("Program: 7", 0), 0u);
    // 7 was accepted above; 10 is outside what the generator takes and must throw instead of
    // giving a dump.
    dumpRecipe.programs = {10};
    EXPECT_THROW(GenerateDump(dumpRecipe), std::invalid_argument);
}

TEST(DumpGenerator, SessionBytesStoreEveryLineFeedAsCrLf)
{
    // Each LF gains one CR in front, whatever stood there: "A\r\n" becomes "A\r\r\n" and the bare
    // "B\n" becomes "B\r\n".
    EXPECT_EQ(MakeSessionBytes("SL4410", "A\r\n\r\nB\nC\r\n"),
              "***** Arvicon Instrument : SL4410 ****\r\r\nA\r\r\n\r\r\nB\r\nC\r\r\n");
    const std::string session = MakeSessionBytes("SL4420", GenerateDump(DumpRecipe{}));
    // The first CR LF must be the tail of the first CR CR LF, hence one position later; a first
    // line ending in a single CR would break this.
    EXPECT_EQ(session.find("\r\n"), session.find("\r\r\n") + 1) << "banner ends with CR CR LF";
    EXPECT_EQ(session.find("\n\n"), std::string::npos);
    // p - 2 cannot wrap, as the banner text comes before the first LF. A generated dump has CR LF
    // throughout, so here every LF must have two CRs before it.
    for (std::size_t p = session.find('\n'); p != std::string::npos; p = session.find('\n', p + 1))
        ASSERT_EQ(session.substr(p - 2, 2), "\r\r") << "at byte " << p;
}

}  // namespace
}  // namespace sonara4
