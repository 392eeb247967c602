// sonara4-cli run as a program: its JSON, CSV, messages and exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::ReadBytes;
using testing::ShellQuote;
using testing::TempDir;

// The session file that most tests read. Tests that store comments in it work on a copy in a
// TempDir, so the fixture stays as it is.
const std::string kFive = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

// A minimal JSON reader for the tool's output: objects, arrays, strings, integers.
struct Json {
    std::string text;  // string value, or the digits of a number
    // Filled for an array only, as members and keys are for an object only.
    std::vector<Json> items;
    std::map<std::string, Json> members;
    std::vector<std::string> keys;  // member order
    char kind = 0;                  // 's', 'n', '[', '{'

    // at throws when the key is absent, so a member the tool left out fails the test instead of
    // reading as an empty value.
    const Json& operator[](const std::string& key) const { return members.at(key); }
    // The text of each element in order. An element that is itself an array or object has no text
    // and gives an empty string.
    std::vector<std::string> Strings() const
    {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.text);
        return out;
    }
};

// Reads by recursive descent: Value looks at the next character, picks the kind and calls itself
// for nested values, while all methods move the one position m_at forward. Bad input throws, which
// ends the running test as a failure. true, false, null, fractions and exponents are not accepted.
class JsonReader {
public:
    explicit JsonReader(const std::string& s) : m_text(s) {}
    Json Document()
    {
        Json v = Value();
        // The tool ends its output with a newline, which has to be passed before the check that
        // nothing follows the value.
        Blank();
        if (m_at != m_text.size()) throw std::runtime_error("trailing text");
        return v;
    }

private:
    // Passes over blanks and newlines only; a tab or CR between values makes the parse fail.
    void Blank()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n')) ++m_at;
    }
    // Gives NUL at the end of the text. No caller looks for that character, so the end needs no
    // test of its own in them.
    char Peek() { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void Expect(char c)
    {
        if (Peek() != c) throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(m_at));
        ++m_at;
    }
    std::string String()
    {
        Expect('"');
        std::string out;
        while (Peek() != '"') {
            // At the end of the text Peek gives NUL and the loop goes on, so it is at that throws
            // and ends an unclosed string.
            char c = m_text.at(m_at++);
            // JSON wants control characters escaped. The cast matters where char is signed: UTF-8
            // bytes from 0x80 up would be negative there and count as below 0x20.
            if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control character");
            if (c == '\\') {
                c = m_text.at(m_at++);
                const std::map<char, char> simple{{'"', '"'}, {'\\', '\\'}, {'/', '/'}, {'n', '\n'},
                                                  {'r', '\r'}, {'t', '\t'}, {'b', '\b'}, {'f', '\f'}};
                if (c == 'u') {
                    const unsigned code = std::stoul(m_text.substr(m_at, 4), nullptr, 16);
                    m_at += 4;
                    if (code >= 0x80) throw std::runtime_error("only ASCII escapes expected");
                    out += static_cast<char>(code);
                } else {
                    // at throws for a letter that is no JSON escape.
                    out += simple.at(c);
                }
            } else {
                out += c;
            }
        }
        ++m_at;
        return out;
    }
    Json Value()
    {
        Blank();
        Json v;
        if (Peek() == '"') {
            v.kind = 's';
            v.text = String();
        } else if (Peek() == '[') {
            v.kind = '[';
            ++m_at;
            Blank();
            while (Peek() != ']') {
                v.items.push_back(Value());
                Blank();
                if (Peek() == ',') ++m_at;
                else if (Peek() != ']') throw std::runtime_error("bad array");
            }
            ++m_at;
        } else if (Peek() == '{') {
            v.kind = '{';
            ++m_at;
            Blank();
            while (Peek() != '}') {
                Blank();
                const std::string key = String();
                Blank();
                Expect(':');
                // The map sorts its names, so the order in the text is kept here. A repeated name
                // would be listed twice, while members holds its last value.
                v.keys.push_back(key);
                v.members[key] = Value();
                Blank();
                if (Peek() == ',') ++m_at;
                else if (Peek() != '}') throw std::runtime_error("bad object");
            }
            ++m_at;
        } else {
            // What starts no string, array or object is taken for a number. A word such as true
            // gives no digits and throws below.
            v.kind = 'n';
            while (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) v.text += m_text[m_at++];
            if (v.text.empty()) throw std::runtime_error("bad value at " + std::to_string(m_at));
        }
        return v;
    }

    // A reference, so the text must outlive the reader. Parse builds the reader and reads the
    // document in one expression, so even the output of a temporary CliRun lasts long enough.
    const std::string& m_text;
    std::size_t m_at = 0;
};

Json Parse(const std::string& text)
{
    return JsonReader(text).Document();
}

TEST(CliList, PrintsModelRowsAndProgram)
{
    const CliRun run = Cli({"list", kFive, "--json"});
    EXPECT_EQ(run.code, 0) << run.err;
    // rows is one flat list with three texts for each section: title, program and date. The raw
    // strings need the delimiter j because the text itself holds )" after a program number, which
    // would end a plain raw string.
    EXPECT_EQ(run.out,
              R"j({"model":"SL4420","rows":["Section: 1","Single Data (Prog 0)","12 MAY 24  10:22:05",)j"
              R"j("Section: 2","Leq Hist&Stat (Prog 1)","12 MAY 24  10:30:00",)j"
              R"j("Section: 3","Freq. Spectrum (Prog 2)","12 MAY 24  11:00:00",)j"
              R"j("Section: 4","Reverb Time (Prog 4)","12 MAY 24  11:05:00",)j"
              R"j("Section: 5","Single Data (Prog 0)","12 MAY 24  11:10:00"],"current_program":0})j"
              "\n");
    EXPECT_EQ(run.err, "");
}

TEST(CliList, ModelIsEmptyWhenTheBannerNamesNone)
{
    TempDir dir;
    // The first line names no instrument and the section has no date line, so both the model and
    // the third text of the row come out empty.
    const std::string path = dir.Write("s.sal", "no banner\r\nSection: 1\r\nProgram: 2 FREQUENCY SPECTRUM ANALYSIS\r\n");
    const Json json = Parse(Cli({"list", path, "--json", "--revision", "old"}).out);
    EXPECT_EQ(json["model"].text, "");
    EXPECT_EQ(json["rows"].Strings(), (std::vector<std::string>{"Section: 1", "Freq. Spectrum (Prog 2)", ""}));
    EXPECT_EQ(json["current_program"].text, "2");
}

TEST(CliReport, HistoryReportAsJson)
{
    const CliRun run = Cli({"report", kFive, "--section", "2", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const Json json = Parse(run.out);
    // Parse keeps the names in the order they were written, so this pins the order of the members
    // as well as their presence.
    EXPECT_EQ(json.keys, (std::vector<std::string>{"section", "program", "header_columns", "header_rows",
                                                   "table_columns", "rows", "start_date", "time_step", "messages"}));
    EXPECT_EQ(json["section"].text, "2");
    EXPECT_EQ(json["program"].text, "1");
    EXPECT_EQ(json["header_columns"].Strings(),
              (std::vector<std::string>{"Date", "Gain", "Mem Unit", "Time step", "Noise Event Thr"}));
    // The three rows are a title, an empty one and the values that belong to header_columns.
    ASSERT_EQ(json["header_rows"].items.size(), 3u);
    EXPECT_EQ(json["header_rows"].items[0].Strings(), (std::vector<std::string>{"LEQ HISTORY", "", "", "", ""}));
    EXPECT_EQ(json["header_rows"].items[1].Strings(), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(json["header_rows"].items[2].Strings(),
              (std::vector<std::string>{"2024/05/12  10:30:00", "20", "3", "1 s", "85 dB"}));
    EXPECT_EQ(json["table_columns"].Strings(), std::vector<std::string>{"Value"});
    const auto rows = json["rows"].Strings();
    // The start of a block takes a row of its own in the same list as the levels, here rows 0 and
    // 9.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], "Start Date-Time :2024/05/12  10:30:00");
    EXPECT_EQ(rows[1], "64.7 dB");
    EXPECT_EQ(rows[9], "Start Date-Time :2024/05/12  10:45:00");
    EXPECT_EQ(json["start_date"].text, "2024/05/12  10:30:00");
    EXPECT_EQ(json["time_step"].text, "1 s");
    EXPECT_TRUE(json["messages"].items.empty());
}

TEST(CliReport, ModesChooseTheTable)
{
    const Json stats = Parse(Cli({"report", kFive, "--section", "2", "--mode", "statistics", "--json"}).out);
    // The statistics header has 8 columns, where the history of the same section has 5.
    EXPECT_EQ(stats["header_columns"].items.size(), 8u);
    EXPECT_EQ(stats["header_rows"].items[2].Strings().at(5), "48.2 dB");
    // Both columns of a table row travel in one string, parted by #.
    EXPECT_EQ(stats["rows"].Strings().at(0), "30.0 dB#0.0 %");

    const Json header = Parse(Cli({"report", kFive, "--section", "2", "--mode", "header", "--json"}).out);
    // The empty row and the values remain, two instead of the three of the history report.
    EXPECT_EQ(header["header_rows"].items.size(), 2u);  // no title row
    EXPECT_TRUE(header["rows"].items.empty());
    EXPECT_TRUE(header["table_columns"].items.empty());
    EXPECT_EQ(header["time_step"].text, "1 s");
    EXPECT_EQ(header["start_date"].text, "");  // every run starts empty
}

TEST(CliReport, ParserMessagesGoToJsonAndStderr)
{
    TempDir dir;
    // The section goes from its header straight to a statistics table without any history levels,
    // which is what brings up the message.
    const std::string path = dir.Write("s.sal",
        "***** Arvicon Instrument : SL4420 ****\r\r\nSection: 1\r\r\nProgram: 1  Leq HISTORY AND STATISTICS\r\r\n"
        "12 MAY 24 @ 10:30:00\r\r\nGAIN 20\r\r\nMEMORY UNIT 3\r\r\nTime Step = 1 s   Noise Event Thr = 85 dB\r\r\n"
        "\r\r\n   Leq   p(%) |\r\r\n   dB     %   |\r\r\n  30.0    0.0 |\r\r\n");
    const CliRun run = Cli({"report", path, "--section", "1", "--json"});
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(Parse(run.out)["messages"].Strings(), std::vector<std::string>{"Available only statistic data."});
    // The message goes to stderr as well, with exit code 0, and stdout still parses as JSON.
    EXPECT_EQ(run.err, "Available only statistic data.\n");
}

TEST(CliReport, CsvSplitsRowsAtTheFirstHash)
{
    const CliRun run = Cli({"report", kFive, "--section", "3", "--csv"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The # between the two columns becomes the comma. rfind from position 0 checks the start of
    // the output only, as more frequencies may follow.
    EXPECT_EQ(run.out.rfind("Freq,Leq\n31.5   Hz,63.3 dB\n63   Hz,58.2 dB\n125   Hz,53.4 dB\n", 0), 0u) << run.out;
    const CliRun single = Cli({"report", kFive, "--section", "1", "--csv"});
    // The elapsed time stays inside the second field, since the row is split only once.
    EXPECT_NE(single.out.find("\nLeq,74.3 dB  ( Elapsed Time: 00:15:00)\n"), std::string::npos) << single.out;
}

TEST(CliReport, OldRevisionFilesLoad)
{
    const std::string old = std::string(SONARA4_FIXTURES_DIR) + "/parsers/old_revision_sl4410.sal";
    const Json list = Parse(Cli({"list", old, "--json"}).out);
    // The list has three texts for each section, so a third of its length is the number of
    // sections.
    const std::size_t sections = list["rows"].items.size() / 3;
    // With no sections the loop would check nothing and the test would pass.
    ASSERT_GT(sections, 0u);
    for (std::size_t n = 1; n <= sections; ++n) {
        const CliRun run = Cli({"report", old, "--section", std::to_string(n), "--revision", "old", "--json"});
        EXPECT_EQ(run.code, 0) << n << run.err;
        EXPECT_FALSE(Parse(run.out)["rows"].items.empty()) << n;
    }
}

TEST(CliComments, StoresAndShowsCommentsLikeTheDialog)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", ReadBytes(kFive));
    // 120 + 1 + 129 makes 250 characters without a blank to break at.
    const std::string text = std::string(120, 'a') + "/" + std::string(129, 'b');
    const CliRun set = Cli({"comments", path, "--set", text}, dir.dir());
    ASSERT_EQ(set.code, 0) << set.err;
    const CliRun show = Cli({"comments", path, "--json"});
    ASSERT_EQ(show.code, 0) << show.err;
    // The text is broken after 100 characters: 100 a, then 20 a with the slash and 79 b, then the
    // remaining 50 b. An empty line is put before and after it.
    EXPECT_EQ(show.out, R"j({"comment":"\r\n\r\n)j" + std::string(100, 'a') + R"j(\r\n)j" + std::string(20, 'a') +
                            "/" + std::string(79, 'b') + R"j(\r\n)j" + std::string(50, 'b') +
                            R"j(\r\n\r\n","channel_description":""})j" "\n");
    // The sections are all still there.
    EXPECT_EQ(Parse(Cli({"list", path, "--json"}).out)["rows"].items.size(), 15u);
}

TEST(CliComments, KeepsSlashesAndRefusesOnlyFourInARow)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", ReadBytes(kFive));
    ASSERT_EQ(Cli({"comments", path, "--set", "1/3 octave, a///b"}).code, 0);
    // Without --json the comment is printed as stored, with its CR LF pairs and the empty lines
    // around it.
    EXPECT_EQ(Cli({"comments", path}).out, "\r\n\r\n1/3 octave, a///b\r\n\r\n");

    const std::string before = ReadBytes(path);
    const CliRun refused = Cli({"comments", path, "--set", "a////b"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("four slashes in a row (////) cannot be kept"), std::string::npos) << refused.err;
    // The file must be the same byte for byte: the refusal comes before anything of the session is
    // changed.
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(CliSaveSelected, WritesTheChosenSectionsRenumbered)
{
    TempDir dir;
    const std::string out = dir.file("out.sal");
    const CliRun run = Cli({"save-selected", kFive, "--sections", "5,2", "-o", out});
    ASSERT_EQ(run.code, 0) << run.err;
    const Json json = Parse(Cli({"list", out, "--json"}).out);
    // The sections come in the order of the source file, not of the argument: 5,2 gives the old
    // section 2 as number 1 and the old section 5 as number 2.
    EXPECT_EQ(json["rows"].Strings(), (std::vector<std::string>{"Section: 1", "Leq Hist&Stat (Prog 1)",
                                                                "12 MAY 24  10:30:00", "Section: 2",
                                                                "Single Data (Prog 0)", "12 MAY 24  11:10:00"}));
    // The program of the first section written; the last one has program 0.
    EXPECT_EQ(json["current_program"].text, "1");
}

TEST(Cli, ErrorsGoToStderrWithTheirExitCodes)
{
    TempDir dir;
    const std::string none = dir.Write("none.sal", "banner\r\nnothing here\r\n");
    ::mkfifo(dir.file("pipe.sal").c_str(), 0600);
    // Exit code 2 stands for a command line that is wrong in itself, 1 for a well-formed command
    // that could not be carried out. err is a part of the message, looked for anywhere in stderr.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string err;
    } cases[] = {
        {{}, 2, "Usage: sonara4-cli"},
        {{"bogus"}, 2, "unknown command"},
        {{"list"}, 2, "expected one FILE"},
        {{"list", kFive, "--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"list", kFive, "--revision", "mid"}, 2, "--revision"},
        {{"list", dir.file("missing.sal")}, 1, "Error : unable to open Dump File\n"},
        {{"list", dir.dir()}, 1, "Error : unable to open Dump File\n"},
        {{"list", none, "--json"}, 1, "Error : no report found.\n"},
        {{"report", kFive}, 2, "--section"},
        {{"report", kFive, "--section", "0"}, 2, "--section"},
        {{"report", kFive, "--section"}, 2, "needs a value"},
        {{"report", kFive, "--section", "1", "--mode", "graph"}, 2, "--mode"},
        {{"report", kFive, "--section", "1", "--json", "--csv"}, 2, "exclude"},
        {{"report", kFive, "--section", "9"}, 1, "no section 9"},
        {{"report", dir.file("missing.sal"), "--section", "1"}, 1, "Error : unable to open Dump File\n"},
        {{"comments", dir.file("missing.sal")}, 1, "IDS_ERR_OPEN_COMMENTS_FILE\n"},
        {{"save-selected", kFive, "--sections", "2,x", "-o", dir.file("o.sal")}, 2, "bad section number"},
        {{"save-selected", kFive, "--sections", "2"}, 2, "-o"},
        {{"save-selected", kFive, "--sections", "2,9", "-o", dir.file("o.sal")}, 1, "no section 9"},
        {{"save-selected", kFive, "--sections", "2", "-o", dir.dir()}, 1,
         "ERROR: Unable to open sorg. file or dest. file\n"},
        // Devices and pipes are refused at once, never read for ever or replaced.
        {{"list", "/dev/zero"}, 1, "/dev/zero: is not a regular file"},
        {{"report", "/dev/urandom", "--section", "1"}, 1, "/dev/urandom: is not a regular file"},
        {{"save-selected", "/dev/zero", "--sections", "1", "-o", dir.file("o.sal")}, 1, "/dev/zero: is not a regular"},
        {{"save-selected", kFive, "--sections", "1", "-o", dir.file("pipe.sal"), "--force"}, 1, "pipe.sal: is not a regular file"},
        {{"list", dir.file("pipe.sal")}, 1, "pipe.sal: is not a regular file"},
        {{"comments", "/dev/urandom", "--set", "x"}, 1, "/dev/urandom: is not a regular file"},
        // A file that is no session takes no comments.
        {{"comments", dir.Write("notes.sal", "just text\nmore\nand more\n"), "--set", "x"}, 1,
         "is not a session file"},
    };
    // Cli waits for the program to end, so a run that read a device without end, or waited on the
    // pipe that nobody writes to, would hang the test here instead of failing it.
    for (const auto& c : cases) {
        const CliRun run = Cli(c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args[0] + " " + std::to_string(c.args.size());
        EXPECT_EQ(run.code, c.code) << what << "\n" << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << what << "\n" << run.err;
        // A failed run leaves stdout empty, so a script that reads it never takes an error text
        // for data.
        EXPECT_EQ(run.out, "") << what;
    }
}

// sonara4-cli lists reports on its own, without Qt, and hands every other command to
// sonara4-cli-full: beside it in a build folder, in libexec/sonara4 when installed.
TEST(CliQuickStart, ListsOnItsOwnAndFindsTheFullProgramForTheRest)
{
    namespace fs = std::filesystem;
    TempDir dir;
    // The folders copy the layout of an installation, with bin and libexec side by side under usr,
    // because the full program is looked for relative to the quick one.
    const fs::path bin = fs::path(dir.path()) / "usr" / "bin";
    fs::create_directories(bin);
    // In the build folder the full program lies beside the tool; the copy stands alone, so the
    // search for it can fail.
    fs::copy_file(SONARA4_CLI, bin / "sonara4-cli");
    const std::string quick = (bin / "sonara4-cli").string();
    const CliRun list = Cli({"list", kFive, "--json"});
    ASSERT_EQ(list.code, 0) << list.err;

    // Alone: the list as always; a command it does not serve says what it cannot run.
    const CliRun alone = testing::RunProgram(quick, {"list", kFive, "--json"});
    EXPECT_EQ(alone.code, 0) << alone.err;
    // The list is the same as from the build folder, though no full program can be reached from
    // here.
    EXPECT_EQ(alone.out, list.out);
    const CliRun report = testing::RunProgram(quick, {"report", kFive, "--section", "2", "--json"});
    EXPECT_EQ(report.code, 1);
    EXPECT_EQ(report.err.rfind("sonara4-cli: cannot run ", 0), 0u) << report.err;
    // The message names the place that was tried, which lies under the temporary folder, so only
    // the end of the path is compared.
    EXPECT_NE(report.err.find("/usr/libexec/sonara4/sonara4-cli-full"), std::string::npos) << report.err;

    // Installed: the full program in the suite's folder runs in its place.
    const fs::path libexec = fs::path(dir.path()) / "usr" / "libexec" / "sonara4";
    fs::create_directories(libexec);
    fs::create_symlink(SONARA4_CLI_FULL, libexec / "sonara4-cli-full");
    const CliRun installed = testing::RunProgram(quick, {"report", kFive, "--section", "2", "--json"});
    EXPECT_EQ(installed.code, 0) << installed.err;
    // Equal output shows that the command and its options reach the full program unchanged and
    // that its stdout comes through.
    EXPECT_EQ(installed.out, Cli({"report", kFive, "--section", "2", "--json"}).out);
    EXPECT_NE(installed.out.find("\"rows\""), std::string::npos);
}

TEST(Cli, HelpForTheToolAndEveryCommand)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"list", "--help"}, {"report", "--help"}, {"comments", "--help"}, {"save-selected", "--help"}}) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, 0) << args[0];
        // Help that was asked for goes to stdout with code 0, while a call without arguments
        // prints its usage on stderr with code 2.
        EXPECT_EQ(run.out.rfind("Usage: sonara4-cli", 0), 0u) << args[0];
    }
}

}  // namespace
}  // namespace sonara4

namespace sonara4 {
namespace {

// Level lines that are not plain levels read one way in the table, the export and the graph:
// a long line is a block start (here without a date), a number the table cannot show as a
// level is said to be no level, and neither is drawn (no point, the line is cut there).
TEST(CliBadLevels, OneReadingForTableExportAndGraph)
{
    // The three commands below read the same section of this file, so their results can be held
    // against each other level by level.
    const std::string bad = std::string(SONARA4_FIXTURES_DIR) + "/parsers/bad_levels.sal";
    const CliRun table = Cli({"report", bad, "--section", "1", "--csv"});
    ASSERT_EQ(table.code, 0) << table.err;
    // A history has one column, so its rows hold no # and the second CSV field stays empty: hence
    // the comma at the end of each line.
    EXPECT_NE(table.out.find("Start Date-Time :2024/05/12  10:30:00,\n58.7 dB,\nStart Date-Time :,\n61.2 dB,\n"
                             "1.5e2 (not a level),\n1e308 (not a level),\n-5 (not a level),\n60.1 dB,\n"),
              std::string::npos)
        << table.out;
    // An output name of - sends the export to stdout, where the test can read it.
    const CliRun exported = Cli({"export", bad, "--section", "1", "--format", "csv", "-o", "-"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // Every level has its time; the block without a date follows on from the one before.
    EXPECT_EQ(exported.out, "Date time,Leq (dB)\n2024/05/12 10:30:00,58.7\n2024/05/12 10:30:10,61.2\n"
                            "2024/05/12 10:30:20,1.5e2 (not a level)\n2024/05/12 10:30:30,1e308 (not a level)\n"
                            "2024/05/12 10:30:40,-5 (not a level)\n2024/05/12 10:30:50,60.1\n");
    const CliRun graph = Cli({"graph", bad, "--section", "1", "--axis", "samples", "--json"});
    ASSERT_EQ(graph.code, 0) << graph.err;
    // On this axis the undated block start takes a place of its own: 58.7 is 0, the start 1, 61.2
    // is 2, the three unreadable levels 3 to 5 and 60.1 is 6. The places without a level are
    // listed as breaks.
    EXPECT_NE(graph.out.find(R"("points":[[0,58.7],[2,61.2],[6,60.1]],"breaks":[1,3,4,5])"), std::string::npos)
        << graph.out;

    // A history whose first level line is no number has no levels: nothing to export, as
    // for an empty table.
    const CliRun none = Cli({"export", bad, "--section", "2", "--format", "csv", "-o", "-"});
    EXPECT_EQ(none.code, 1);
    // Not even the line of column names may be written before the export finds that there are no
    // values.
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "sonara4-cli export: the table of report 2 holds no values\n");
}

}  // namespace
}  // namespace sonara4
