// sonara4-cli stats run as a program on a small history: its JSON and CSV read back, the
// marks file beside the session, its errors and exit codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli_run.h"
#include "json_document.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::JsonParser;
using testing::JsonValue;
using testing::TempDir;

// Gain 20: the range is 60 to 120 dB. Time step 10 s. Block 1 from 10:59:40 (60, 70 at
// 10:59:50, 70 at 11:00:00, 60 at 11:00:10), block 2 at 11:30:00 (50, under range; 80).
const char* const kHistory =
    "***** Arvicon Instrument : SL4420 ****\r\r\n"
    "Section: 1\r\r\n"
    "Program: 1  Leq HISTORY AND STATISTICS\r\r\n"
    "12 MAY 24 @ 10:59:40\r\r\n"
    "GAIN 20\r\r\n"
    "MEMORY UNIT 3\r\r\n"
    "Time Step = 10 s   Noise Event Thr = 85 dB\r\r\n"
    "\r\r\n"
    "12 MAY 24 @ 10:59:40\r\r\n"
    "   60.0\r\r\n   70.0\r\r\n   70.0\r\r\n   60.0\r\r\n"
    "\r\r\n"
    "12 MAY 24 @ 11:30:00\r\r\n"
    "   50.0\r\r\n   80.0\r\r\n"
    "\r\r\n"
    "   Leq   p(%) |\r\r\n"
    "   dB     %   |\r\r\n"
    "  60.0   50.0 |*****\r\r\n"
    "  70.0   50.0 |*****\r\r\n"
    "L90 = 60.1\r\r\n"
    "L50 = 65.2\r\r\n"
    "L10 = 78.3\r\r\n"
    "\r\r\n"
    "Section: 2\r\r\n"
    "Program: 0  SINGLE DATA RECORD\r\r\n"
    "12 MAY 24 @ 12:00:00\r\r\n"
    "GAIN 20\r\r\n"
    "\r\r\n"
    "Section: 3\r\r\n"
    "Program: 1  Leq HISTORY AND STATISTICS\r\r\n"
    "12 MAY 24 @ 13:00:00\r\r\n"
    "GAIN 20\r\r\n"
    "MEMORY UNIT 3\r\r\n"
    "Time Step = 10 s   Noise Event Thr = 85 dB\r\r\n"
    "\r\r\n"
    "   Leq   p(%) |\r\r\n"
    "   dB     %   |\r\r\n"
    "  60.0  100.0 |*****\r\r\n";

// Averages the powers behind the levels, not the decibels: 60 and 70 give (1e6 + 1e7) / 2 = 5.5e6,
// which is 67.4 dB and not 65. The list must not be empty, or the division gives no number.
double EnergyMean(std::initializer_list<double> levels)
{
    double sum = 0.0;
    for (double l : levels) sum += std::pow(10.0, l / 10.0);
    return 10.0 * std::log10(sum / static_cast<double>(levels.size()));
}

// Each test gets its own folder with the small history in run.sal. Stats runs the command on it,
// StatsJson also parses the output, and WriteMarks puts a marks file beside it for the runs that
// follow.
class StatsCommand : public ::testing::Test {
protected:
    CliRun Stats(std::vector<std::string> args)
    {
        // The session and section 1 go in front of the test's own options. A test can still name
        // another section, as the error cases do: the later --section counts.
        args.insert(args.begin(), {"stats", m_session, "--section", "1"});
        return Cli(args);
    }
    JsonValue StatsJson(const std::vector<std::string>& args)
    {
        const CliRun run = Stats(args);
        // A failed run is noted with the tool's message and the test goes on; if there is then no
        // JSON to read, Parse throws and ends it.
        EXPECT_EQ(run.code, 0) << run.err;
        return JsonParser::Parse(run.out);
    }
    // Both arguments are pasted into the JSON as they stand: levels as a bare number, exclusions
    // as the objects of the list. The file takes the session's name with .marks added, and each
    // call replaces the one before.
    void WriteMarks(const std::string& levels, const std::string& exclusions)
    {
        m_dir.Write("run.sal.marks", R"({"format": "sonara4 marks", "version": 1, "reports": [{"section": 1,
            "first_block_start": "2024/05/12 10:59:40", "levels": )" + levels + R"(, "exclusions": [)" + exclusions + "]}]}");
    }

    // Must stay ahead of m_session, whose initializer writes the history into this folder.
    TempDir m_dir;
    std::string m_session = m_dir.Write("run.sal", kHistory);
};

TEST_F(StatsCommand, TheWholeReportAsJson)
{
    const JsonValue json = StatsJson({"--json"});
    const std::vector<std::string> keys = json.Keys();
    const std::vector<std::string> required{"section", "from", "to", "duration_s", "levels", "excluded_levels",
                                            "under_range", "over_range", "breaks", "leq_db", "sel_db", "lmax",
                                            "lmin", "l10_db", "l50_db", "l90_db", "percentile_rule", "notes"};
    // Looks for each name without regard to order, so further members may be added to the output
    // without breaking this test.
    for (const std::string& key : required) EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    EXPECT_EQ(json["section"].number, 1);
    EXPECT_EQ(json["from"].text, "2024/05/12 10:59:40");
    // The last level starts at 11:30:10 and lasts one step of 10 s, so the period ends at
    // 11:30:20.
    EXPECT_EQ(json["to"].text, "2024/05/12 11:30:20");
    // Six levels of 10 s each. The gap between the two blocks is not counted, though the period
    // spans 1840 s from start to end.
    EXPECT_EQ(json["duration_s"].number, 60);
    EXPECT_EQ(json["levels"].number, 6);
    EXPECT_EQ(json["under_range"].number, 1);
    EXPECT_EQ(json["over_range"].number, 0);
    EXPECT_EQ(json["breaks"].number, 1);
    // The 50 is below the range and counts at its lower limit, hence the third 60 in this list.
    // The result is 73.1 dB.
    EXPECT_NEAR(json["leq_db"].number, EnergyMean({60, 70, 70, 60, 60, 80}), 1e-9);
    // SEL puts the energy of the whole 60 s into one second, which adds 10 log10(60) = 17.8 dB to
    // Leq.
    EXPECT_NEAR(json["sel_db"].number, json["leq_db"].number + 10.0 * std::log10(60.0), 1e-9);
    EXPECT_EQ(json["lmax"]["db"].number, 80);
    EXPECT_EQ(json["lmax"]["time"].text, "2024/05/12 11:30:10");
    EXPECT_EQ(json["lmin"]["db"].number, 60);
    // The level under range is the lowest, though it counts at the limit as the first 60 does.
    EXPECT_EQ(json["lmin"]["time"].text, "2024/05/12 11:30:00");
    EXPECT_EQ(json["l10_db"].number, 80);  // ranks 6, 3 and 1 of 60 60 60 70 70 80
    // The nearest rank gives a level that occurs in the data: rank 3 of the six is 60, not the 65
    // halfway to the next one.
    EXPECT_EQ(json["l50_db"].number, 60);
    EXPECT_EQ(json["l90_db"].number, 60);
    EXPECT_NE(json["percentile_rule"].text.find("nearest rank"), std::string::npos);
    ASSERT_EQ(json["notes"].size(), 1u);
    EXPECT_EQ(json["notes"][0].text, "1 level under range: Leq is an upper bound");
    // These are the values printed in the session itself. They stand apart from the calculated
    // ones, and here they differ: 78.3 against 80 for L10.
    EXPECT_EQ(json["instrument"]["l10_db"].number, 78.3);
    EXPECT_EQ(json["instrument"]["l90_db"].number, 60.1);
    EXPECT_EQ(json["names"]["leq"].text, "Leq");
}

TEST_F(StatsCommand, APeriodWithExclusionsInEveryFormOfTime)
{
    // 11:00:00 up to 11:30:10 less 11:00:05-11:00:15: 70 and the 50 counted at 60; 60 excluded.
    const JsonValue json =
        StatsJson({"--from", "20s", "--to", "2024/05/12 11:30:10", "--exclude", "11:00:05-11:00:15", "--json"});
    // 20s counts from the first level at 10:59:40. The end is given with its date and the
    // exclusion by clock time alone, so one run covers all three forms.
    EXPECT_EQ(json["from"].text, "2024/05/12 11:00:00");
    // A level belongs to a period by its start time, and the end of a period is not part of it.
    // The 70 at 11:00:00 stays although its 10 s reach into the exclusion, and the 80 at 11:30:10
    // is out because the period ends there.
    EXPECT_EQ(json["levels"].number, 2);
    EXPECT_EQ(json["excluded_levels"].number, 1);
    EXPECT_EQ(json["breaks"].number, 1);
    EXPECT_NEAR(json["leq_db"].number, EnergyMean({70, 60}), 1e-9);
    EXPECT_EQ(json["exclusions"][0]["from"].text, "2024/05/12 11:00:05");

    // Every level excluded: no number, null in the JSON.
    const JsonValue none = StatsJson({"--exclude", "0s-20s", "--exclude", "20s-99999s", "--json"});
    // The two exclusions meet at 20 s and the second runs far past the end of the data. Even so,
    // each level is excluded once, which makes six.
    EXPECT_EQ(none["levels"].number, 0);
    EXPECT_EQ(none["excluded_levels"].number, 6);
    // The members must be present and null: if one were left out, the lookup would throw.
    for (const char* key : {"leq_db", "sel_db", "l10_db", "l50_db", "l90_db"}) EXPECT_TRUE(none[key].IsNull()) << key;
    EXPECT_TRUE(none["lmax"]["db"].IsNull());
    EXPECT_TRUE(none["lmin"]["time"].IsNull());
    EXPECT_EQ(none["notes"][0].text, "all 6 levels of the period are excluded");

    // A report that holds statistics only: no level, no number.
    const CliRun statisticsOnly = Cli({"stats", m_session, "--section", "3", "--json"});
    ASSERT_EQ(statisticsOnly.code, 0) << statisticsOnly.err;
    const JsonValue empty = JsonParser::Parse(statisticsOnly.out);
    EXPECT_EQ(empty["levels"].number, 0);
    EXPECT_TRUE(empty["leq_db"].IsNull());
    EXPECT_EQ(empty["notes"][0].text, "no levels in the period");
}

TEST_F(StatsCommand, HoursAndLdenAsJsonAndCsv)
{
    const JsonValue json = StatsJson({"--hourly", "--lden", "--json"});
    // The hours are those of the clock, cut to the period: 10:59:40 to 11:00:00 with two levels,
    // then 11:00:00 to 11:30:20 with four. The level that starts at 11:00:00 belongs to the
    // second.
    ASSERT_EQ(json["hours"].size(), 2u);
    EXPECT_EQ(json["hours"][0]["from"].text, "2024/05/12 10:59:40");
    EXPECT_EQ(json["hours"][0]["to"].text, "2024/05/12 11:00:00");
    EXPECT_EQ(json["hours"][0]["levels"].number, 2);
    EXPECT_EQ(json["hours"][1]["levels"].number, 4);
    EXPECT_NEAR(json["hours"][0]["leq_db"].number, EnergyMean({60, 70}), 1e-9);
    const JsonValue& lden = json["lden"];
    // Compares the whole list, so here both the order and the absence of further members count.
    EXPECT_EQ(lden.Keys(), (std::vector<std::string>{"ld_db", "le_db", "ln_db", "lden_db", "day", "evening", "night"}));
    // All six levels fall between 07 and 19 h, so the day value equals Leq. The evening and the
    // night have none, which leaves Lden null as well.
    EXPECT_NEAR(lden["ld_db"].number, json["leq_db"].number, 1e-9);
    EXPECT_TRUE(lden["le_db"].IsNull());
    EXPECT_TRUE(lden["lden_db"].IsNull());
    EXPECT_EQ(lden["day"]["levels"].number, 6);
    // The note on Lden comes after those on the levels, so it is looked up from the end.
    EXPECT_EQ(json["notes"][json["notes"].size() - 1].text, "no Lden: the evening and the night hold no levels");

    const CliRun csv = Stats({"--hourly", "--lden", "--exclude", "0s-20s", "--exclude", "20s-99999s", "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    std::vector<std::string> lines;
    // Cuts the output at each line feed and drops whatever follows the last one, so the final row
    // is counted only if it ends in a line feed too.
    for (std::size_t at = 0, end; (end = csv.out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(csv.out.substr(at, end - at));
    ASSERT_EQ(lines.size(), 8u);  // header, whole, two hours, day, evening, night, lden
    EXPECT_EQ(lines[0], "period,from,to,duration_s,levels,excluded_levels,under_range,over_range,breaks,leq_db,"
                        "sel_db,lmax_db,lmax_time,lmin_db,lmin_time,l10_db,l50_db,l90_db,notes");
    // With no level left, the duration is 0 and the nine columns from leq_db to l90_db are empty,
    // not zero. The break between the blocks is still counted.
    EXPECT_EQ(lines[1], "whole,2024/05/12 10:59:40,2024/05/12 11:30:20,0,0,6,0,0,1,,,,,,,,,,"
                        "all 6 levels of the period are excluded");
    EXPECT_EQ(lines[2], "hour,2024/05/12 10:59:40,2024/05/12 11:00:00,0,0,2,0,0,0,,,,,,,,,,"
                        "all 2 levels of the period are excluded");
    // Lden's row: the value (none here) in leq_db, and the notes quoted for their comma.
    EXPECT_EQ(lines[7], "lden,2024/05/12 10:59:40,2024/05/12 11:30:20,,,,,,,,,,,,,,,,"
                        "\"day 07-19: 0 h 00 min 00 s counted of 0 h 30 min 40 s in the period (0.0 %); "
                        "evening 19-23: not in the period; night 23-07: not in the period; "
                        "no Lden: the day, the evening and the night hold no levels\"");
}

TEST_F(StatsCommand, TheMarksFileIsTakenUnlessNoMarksOrItNamesOtherData)
{
    WriteMarks("6", R"({"name": "lorry", "from_s": 170, "to_s": 1800})");  // 11:02:30 up to 11:29:40
    WriteMarks("6", R"({"name": "lorry", "from_s": 1820, "to_s": 1830})");  // the 50 at 11:30:00
    const JsonValue marked = StatsJson({"--json"});
    // 1820 s after 10:59:40 is 11:30:00, so the level under range goes and its count drops to 0.
    // The exclusion ends at 1830 s, where the 80 starts, and that one stays.
    EXPECT_EQ(marked["excluded_levels"].number, 1);
    EXPECT_EQ(marked["under_range"].number, 0);
    EXPECT_EQ(marked["exclusions"][0]["name"].text, "lorry");
    EXPECT_EQ(StatsJson({"--no-marks", "--json"})["excluded_levels"].number, 0);

    // The history has six levels, so marks made for seven belong to other data. That is no error:
    // the tool warns, exits with 0 and counts all the levels.
    WriteMarks("7", R"({"name": "lorry", "from_s": 1820, "to_s": 1830})");
    const CliRun other = Stats({"--json"});
    EXPECT_EQ(other.code, 0);
    EXPECT_NE(other.err.find("the marks of section 1 were made for other data and are set aside"), std::string::npos);
    EXPECT_EQ(JsonParser::Parse(other.out)["excluded_levels"].number, 0);

    // A version newer than the tool knows is an error, not a warning. With --no-marks the same
    // file does not stop the command, as the last check shows.
    m_dir.Write("run.sal.marks", R"({"format": "sonara4 marks", "version": 2, "reports": []})");
    const CliRun newer = Stats({"--json"});
    EXPECT_EQ(newer.code, 1);
    EXPECT_NE(newer.err.find("version 2 was written by a newer program"), std::string::npos) << newer.err;
    EXPECT_EQ(Stats({"--no-marks", "--json"}).code, 0);
}

TEST_F(StatsCommand, ErrorsAndExitCodes)
{
    // The arguments come after those that Stats puts in front, so the empty list still names the
    // session and the section. Code 2 marks a wrong option, code 1 a section that can't be used.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{}, 2, "one of --json and --csv is required"},
        {{"--json", "--csv"}, 2, "one of --json and --csv is required"},
        {{"--from", "25:00:00", "--json"}, 2, "--from: '25:00:00' is no time"},
        {{"--from", "11:00:00", "--to", "10:59:50", "--json"}, 2, "the period must end after it starts"},
        {{"--exclude", "5s", "--json"}, 2, "--exclude must be T1-T2, not '5s'"},
        {{"--exclude", "9s-5s", "--json"}, 2, "--exclude 9s-5s must end after it starts"},
        {{"--exclude"}, 2, "option --exclude needs a value"},
        {{"--lden", "--lden-hours", "7,7,23", "--json"}, 2, "--lden-hours must be D,E,N"},
        {{"--section", "2", "--json"}, 1, "section 2 is no Leq history (program 0)"},
        {{"--section", "9", "--json"}, 1, "no section 9 in"},
    };
    for (const auto& c : cases) {
        const CliRun run = Stats(c.args);
        // The message labels the case, because the argument list can be empty and then has no last
        // entry to show.
        EXPECT_EQ(run.code, c.code) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // An error goes to the error output alone, so a program that reads the output never gets
        // half a result.
        EXPECT_TRUE(run.out.empty()) << c.message;
    }
    // A session that does not exist is a failure of the run, not of the command line, so the code
    // is 1.
    EXPECT_EQ(Cli({"stats", m_dir.file("none.sal"), "--section", "1", "--json"}).code, 1);
    // Help needs neither a session nor a section, and it is printed on the standard output because
    // it was asked for.
    const CliRun help = Cli({"stats", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--exclude T1-T2"), std::string::npos);
}

}  // namespace
}  // namespace sonara4
