// The road from the instrument to the session file, over pseudo-terminals: sl44-sim on
// one side, sonara4-cli with the real serial channel on the other.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <thread>

#include "child_process.h"
#include "data/dump_frame.h"
#include "sim/dump_generator.h"
#include "link/download_session.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::ReadBytes;
using testing::RunToEnd;
using testing::TempDir;

// Looked for letter for letter in the program's stderr, spelling included.
constexpr const char* kNoDataMessage = "Warning: No data received.\nCause: Memory empty or comunication error";

// One temporary folder holds the simulators' logs, the dump and the session file of a test.
// StartSim stores the simulator's terminal path in env and Cli hands env to the command, so a
// simulator must be started before the run that should find it. The members are destroyed in
// reverse order: the simulators are stopped before their folder goes.
struct LinkE2E : ::testing::Test {
    // Starts a simulator; its terminal becomes COM<port> of the command runs.
    ChildProcess& StartSim(int port, std::vector<std::string> args)
    {
        // The log shows what the simulated instrument heard; tests read it back as sim<port>.log.
        args.push_back("--log");
        args.push_back(dir.file("sim" + std::to_string(port) + ".log"));
        // ChildProcess can be neither copied nor moved, so the vector holds pointers. The
        // reference returned below also stays valid when a second simulator is added.
        sims.push_back(std::make_unique<ChildProcess>(SL44_SIM_PATH, args, dir.path().string()));
        // The simulator prints its terminal path as its first line, so waiting for that line also
        // makes sure the terminal is there before a command uses it. A failure is recorded here
        // but does not stop the test, as EXPECT does not return.
        const std::string path = sims.back()->FirstLine(5s);
        EXPECT_FALSE(path.empty()) << sims.back()->Stderr();
        env["SONARA4_COM" + std::to_string(port)] = path;
        return *sims.back();
    }
    // A command still running after the timeout gives exit code -2, which no test here expects, so
    // a hang shows up as a failed comparison.
    testing::RunResult Cli(const std::vector<std::string>& args, std::chrono::seconds timeout = 120s)
    {
        return RunToEnd(SONARA4_CLI_PATH, args, dir.path().string(), env, timeout);
    }
    std::string DumpFile(const std::string& bytes) const { return dir.Write("dump.txt", bytes); }
    std::string Session() const { return ReadBytes(dir.file(kSessionFileName)); }

    TempDir dir;
    // A port without a simulator leads to a path that does not exist, so opening it fails.
    // StartSim overwrites the entry of its own port.
    std::map<std::string, std::string> env{{"SONARA4_COM1", "/nonexistent/com1"},
                                           {"SONARA4_COM2", "/nonexistent/com2"}};
    std::vector<std::unique_ptr<ChildProcess>> sims;
};

TEST_F(LinkE2E, SearchFindsTheInstrumentAt9600OnCom2AfterCom1StaysSilent)
{
    StartSim(1, {"--mode", "silent"});
    StartSim(2, {"--baud", "9600", "--model", "SL4410", "--firmware", "3.1a"});
    const auto r = Cli({"identify", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Just the part before the messages is compared as a whole. Without a messages field, find
    // gives npos and the entire output is compared, which then fails.
    EXPECT_EQ(r.out.substr(0, r.out.find(",\"messages\"")),
              "{\"connected\":true,\"model\":\"SL4410\",\"port\":2,\"baud\":9600,\"firmware\":\"3.1a\"");
    EXPECT_NE(r.out.find("Instrument is connected at 9600 baud."), std::string::npos);
    // COM1 heard the request at all seven speeds before COM2 was tried.
    const std::string com1Log = ReadBytes(dir.file("sim1.log"));
    EXPECT_EQ(std::count(com1Log.begin(), com1Log.end(), 'Y'), 7) << com1Log;
}

TEST_F(LinkE2E, MultiSectionDownloadIsBannerPlusCaptureByteForByte)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 6;
    dumpRecipe.historyLength = 60;
    const std::string dump = GenerateDump(dumpRecipe);
    StartSim(1, {"--dump", DumpFile(dump)});
    // An older session is put in place first, to see that the download moves its content to
    // QZHelp.txt instead of losing it.
    dir.Write(kSessionFileName, "the previous download\r\n");

    const auto r = Cli({"download", "--port", "1", "--baud", "19200", "--model", "SL4420", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // MakeSessionBytes puts the banner for the model in front of the dump, so one lost, added or
    // converted byte on the line makes this fail.
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump));
    EXPECT_EQ(ReadBytes(dir.file("QZHelp.txt")), "the previous download\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file(kCaptureFileName)));
    // rfind with position 0 can match at the start alone, which makes this a "starts with" test.
    EXPECT_EQ(r.out.rfind("{\"model\":\"SL4420\",\"rows\":[\"Section: 1\",\"Single Data (Prog 0)\"", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\"Section: 6\""), std::string::npos);
    EXPECT_NE(r.err.find("Dump Complete"), std::string::npos);
    // A record is counted for each full 60 bytes and the division drops the rest: a dump of 3059
    // bytes would be reported as 50 records.
    EXPECT_NE(r.err.find("Records downloaded: " + std::to_string(dump.size() / 60) + " [####################]"),
              std::string::npos)
        << r.err;
    // The instrument was sent back to program 0 after the dump.
    EXPECT_NE(ReadBytes(dir.file("sim1.log")).find("ProgramZeroRequest"), std::string::npos);
}

TEST_F(LinkE2E, NothingSentGivesTheNoDataWarning)
{
    StartSim(1, {"--mode", "silent"});
    const auto r = Cli({"download", "--port", "1", "--baud", "19200", "--json"});
    // Exit code 1 means that no session was written; a download that was cut off but kept its data
    // ends with 3 instead.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(kNoDataMessage), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.file(kSessionFileName)));
}

TEST_F(LinkE2E, RecoverWaitsForTheDumpStartedOnTheInstrument)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 3;
    const std::string dump = GenerateDump(dumpRecipe);
    // With this option the simulator starts sending by itself, as when the operator starts the
    // dump on the instrument. The log check at the end relies on that: the data must arrive
    // without a DumpStartRequest.
    StartSim(1, {"--dump", DumpFile(dump), "--auto-dump-after", "4000"});
    const auto r = Cli({"download", "--recover", "--port", "1", "--baud", "19200", "--model", "SL4420"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("1) Select  PROG 6 on your instrument ."), std::string::npos);
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump));
    // Nothing was asked of the instrument before the data came.
    EXPECT_EQ(ReadBytes(dir.file("sim1.log")).find("DumpStartRequest"), std::string::npos);
}

TEST_F(LinkE2E, OldRevisionSearchesAndDownloads)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.revision = Revision::Old;
    dumpRecipe.model = "SL4410";
    dumpRecipe.sections = 4;
    const std::string dump = GenerateDump(dumpRecipe);
    StartSim(1, {"--revision", "old", "--baud", "9600", "--model", "SL4410", "--dump", DumpFile(dump)});
    // Neither port nor speed is given, so the download has to search for the instrument first and
    // then use what it found.
    const auto r = Cli({"download", "--revision", "old", "--model", "SL4410", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Session(), MakeSessionBytes("SL4410", dump));
    EXPECT_EQ(r.err.find("Instrument is connected at"), std::string::npos);  // found at 9600: no advice
    EXPECT_NE(r.out.find("\"Section: 4\""), std::string::npos);
}

TEST_F(LinkE2E, NoInstrumentConnectedStillAnswersInJson)
{
    StartSim(1, {"--mode", "garbage"});
    auto r = Cli({"identify", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("ERROR: Instrument not recognized"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find(",\"messages\"")),
              "{\"connected\":false,\"reason\":\"the answer named no known instrument\"")
        << r.out;
    EXPECT_NE(r.out.find("\"messages\":[\"ERROR: Instrument not recognized\""), std::string::npos) << r.out;

    // The same run now fails one step earlier, at opening the port, and the JSON has to give that
    // reason instead of the one about the answer.
    r = Cli({"identify", "--json", "--port", "2", "--baud", "9600", "--model", "SL4420"});  // COM2 does not exist
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out.substr(0, r.out.find(",\"messages\"")),
              "{\"connected\":false,\"reason\":\"the port could not be opened\"")
        << r.out;
}

TEST_F(LinkE2E, VanishedDeviceKeepsWhatWasCapturedAndSaysSo)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 5;
    const std::string dump = GenerateDump(dumpRecipe);
    // The cut falls right before the text "Section: 4", so report 3 is the last one to arrive and
    // the one named as incomplete. The check for npos comes first because keep is turned into text
    // for the simulator's option and would become a huge offset.
    const size_t keep = dump.find("Section: 4");
    ASSERT_NE(keep, std::string::npos);
    StartSim(1, {"--dump", DumpFile(dump), "--mode", "drop-after:" + std::to_string(keep)});
    const auto r = Cli({"download", "--port", "1", "--baud", "19200", "--model", "SL4420", "--json"});
    EXPECT_EQ(r.exitCode, 3);  // a session was written, but its last report is cut off
    EXPECT_NE(r.err.find(kLineLostMessage), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(IncompleteReportText(3)), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(kLineLostKeptMessage), std::string::npos);
    // The bytes that came before the loss are kept unchanged behind the usual banner.
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump.substr(0, keep)));
    EXPECT_NE(r.out.find("\"Section: 3\""), std::string::npos);
    EXPECT_EQ(r.out.find("\"Section: 4\""), std::string::npos);
}

TEST_F(LinkE2E, CtrlCStopsTheDownloadAndKeepsTheCapture)
{
    // The dump is made long so that the download is still running when the signal arrives.
    StartSim(1, {"--sections", "40", "--history-length", "200"});
    // Started directly, not through Cli, because Cli returns after the program has ended and
    // leaves no process to signal.
    ChildProcess cli(SONARA4_CLI_PATH, {"download", "--port", "1", "--baud", "19200"}, dir.path().string(), env);
    // Waits up to 200 times 50 ms, about 10 s, until data is coming in. The text also matches 10
    // or 150 records, so a fast start is not missed. If it never appears the signal is sent all
    // the same and the checks below fail.
    for (int i = 0; i < 200 && cli.Stderr().find("Records downloaded: 1") == std::string::npos; ++i)
        std::this_thread::sleep_for(50ms);
    cli.Signal(SIGINT);
    // Wait gives an empty optional on timeout, which is not equal to 3, so a program that ignores
    // the signal fails here too.
    ASSERT_EQ(cli.Wait(20s), 3);
    EXPECT_NE(cli.Stderr().find("Confirm stop downloading ?"), std::string::npos) << cli.Stderr();
    EXPECT_NE(cli.Stderr().find("Press start button on your instrument to stop sending data"), std::string::npos);
    // What came is kept as the session, its last report marked incomplete.
    EXPECT_NE(cli.Stderr().find("bytes were received before the stop"), std::string::npos);
    // The report's number is left out because it depends on how far the dump had come when the
    // signal arrived.
    EXPECT_NE(cli.Stderr().find("is incomplete: the download was cut off before its end."), std::string::npos);
    EXPECT_EQ(Session().rfind("***** Arvicon Instrument : ", 0), 0u);
    EXPECT_NE(Session().find("****\r\r\nARVICON SL4420  MEMORY DUMP\r\r\n"), std::string::npos) << Session().substr(0, 80);
    EXPECT_FALSE(std::filesystem::exists(dir.file(kCaptureFileName)));
}

TEST_F(LinkE2E, InstrumentThatHangsInsideAReportGivesAnIncompleteSession)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 10;
    const std::string dump = GenerateDump(dumpRecipe);
    // The text searched for is five characters long, so adding 6 keeps one character after the
    // three spaces. For a line "   64.7" the last byte sent is the 6, which leaves the level
    // itself unfinished.
    const std::size_t level = dump.find("\r\n   ", dump.find("Section: 2")) + 6;  // inside a level line
    StartSim(1, {"--dump", DumpFile(dump), "--mode", "stall-after:" + std::to_string(level)});
    const auto r = Cli({"download", "--port", "1", "--baud", "19200", "--model", "SL4420", "--json"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.err.find("Dump Complete"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Dump incomplete: the data stopped for 3 s inside report 2."), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(IncompleteReportText(2)), std::string::npos);
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump.substr(0, level)));
    // The report that was cut off is still listed among the rows, although it is incomplete.
    EXPECT_NE(r.out.find("\"Section: 2\""), std::string::npos);
    EXPECT_NE(Cli({"download", "--help"}).out.find("3 when SADumpFile.sal was written but the dump was cut off"),
              std::string::npos);
}

}  // namespace
}  // namespace sonara4
