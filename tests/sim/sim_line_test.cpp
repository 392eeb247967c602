// Runs the simulator program on its pseudo-terminal and talks to it as the host does.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "sim/dump_generator.h"
#include "host_line.h"
#include "link/connection.h"
#include "sim_process.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The new revision's request is two lines ended by CR LF; the old one's starts with CR and has no
// terminator.
const std::string kIdentifyNew = "Y\r\nAA\r\n";
const std::string kIdentifyOld = "\rC02";

// One host sends the same request twice to one simulator, first at 9600 and then at 19200 baud, so
// the speed is the only thing that differs between silence and an answer.
TEST(SimLine, AnswersIdentificationOnlyAtTheConfiguredSpeed)
{
    const sonara4::testing::TempDir tmp;
    const fs::path& folder = tmp.path();
    // No --baud is given, so the instrument runs at its default of 19200.
    SimProcess sim({"--model", "SL4410", "--firmware", "3.1a", "--log", (folder / "sim.log").string()});
    ASSERT_FALSE(sim.SlavePath().empty());
    HostLine host(sim.SlavePath(), 9600, true);
    ASSERT_TRUE(host.IsOpen());

    host.Send(kIdentifyNew);
    EXPECT_EQ(host.ReadFor(1200ms), "") << "bytes at 9600 baud must not reach a 19200 baud instrument";

    host.SetSpeed(19200);
    host.Send(kIdentifyNew);
    const std::string answer = host.ReadFor(800ms);
    EXPECT_NE(answer.find("SL4410"), std::string::npos) << answer;
    // SL4420 is the default model, so its absence shows that --model took effect.
    EXPECT_EQ(answer.find("SL4420"), std::string::npos) << answer;
    EXPECT_EQ(sonara4::FirmwareFromAnswer(answer).value_or("(none)"), "3.1a");

    const std::string log = sonara4::testing::ReadBytes((folder / "sim.log").string());
    // The pseudo-terminal may hand the request over in any number of reads: every byte sent
    // at the wrong speed is ignored, however it was split.
    std::size_t ignored = 0;
    const std::regex ignoredLine("ignored ([0-9]+) bytes sent at 9600 baud \\(instrument at 19200\\)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), ignoredLine); it != std::sregex_iterator(); ++it)
        ignored += std::stoul((*it)[1].str());
    // The request is 7 bytes long; log entries of 3 and 4 bytes add up to it just as well as a
    // single entry of 7.
    EXPECT_EQ(ignored, kIdentifyNew.size()) << log;
    EXPECT_NE(log.find("host> Y"), std::string::npos) << log;
    EXPECT_NE(log.find("request: IdentifyRequest"), std::string::npos) << log;
    fs::remove_all(folder);
}

TEST(SimLine, GeneratedDumpArrivesWholeAtAboutTheLineRate)
{
    SimProcess sim({"--baud", "9600", "--sections", "4", "--history-length", "40", "--seed", "7"});
    ASSERT_FALSE(sim.SlavePath().empty());
    // The recipe must repeat the simulator's options above, because the expected dump is generated
    // here in the test and compared byte for byte.
    sonara4::DumpRecipe dumpRecipe;
    dumpRecipe.sections = 4;
    dumpRecipe.historyLength = 40;
    dumpRecipe.seed = 7;
    const std::string expected = sonara4::GenerateDump(dumpRecipe);
    // A byte takes 11 bits on the line: one start, eight data and two stop bits. At 9600 baud that
    // is about 873 bytes per second.
    const double nominalSeconds = expected.size() / (9600.0 / 11.0);

    HostLine host(sim.SlavePath(), 9600, true);
    host.Send("C6\r\n");
    EXPECT_EQ(host.ReadFor(200ms), "") << "selecting program 6 alone sends nothing";
    const auto start = std::chrono::steady_clock::now();
    host.Send("L\r\n");
    // The read returns as soon as the count is reached. The limit of three times the nominal time
    // plus 5 seconds only bounds a slow or stuck run; a nominal 10 seconds would give 35.
    const std::string received = host.ReadUntil(expected.size(), std::chrono::seconds(static_cast<int>(nominalSeconds * 3) + 5));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(received, expected);
    // Only the lower bound is checked here, at half the nominal time; the upper one comes from the
    // read's time limit, after which the dump would be incomplete.
    EXPECT_GE(seconds, 0.5 * nominalSeconds) << "the dump came much faster than the line allows";
    EXPECT_EQ(host.ReadFor(300ms), "") << "nothing after the dump";
}

TEST(SimLine, OldRevisionAnswersStartsAndStopsTheDump)
{
    const sonara4::testing::TempDir tmp;
    const fs::path& folder = tmp.path();
    const std::string dump(3000, 'x');
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the simulator is started.
    std::ofstream(folder / "dump.txt", std::ios::binary) << dump;
    SimProcess sim({"--revision", "old", "--baud", "9600", "--dump", (folder / "dump.txt").string(), "--log",
                    (folder / "sim.log").string()});
    ASSERT_FALSE(sim.SlavePath().empty());
    HostLine host(sim.SlavePath(), 9600, false);

    // The long pauses leave a gap between "\rC0" and "2". The count of program zero entries at the
    // end of the test shows that this gap did not settle the request too early.
    host.Send(kIdentifyOld, 100ms);
    const std::string answer = host.ReadFor(800ms);
    EXPECT_GT(answer.size(), 10u) << answer;

    host.Send("\rC6A", 50ms);
    std::string received = host.ReadUntil(200, 3s);
    host.Send("N\r\r", 20ms);
    received += host.ReadFor(300ms);  // what was already on its way
    EXPECT_GE(received.size(), 200u);
    // With one stop bit a byte takes 10 bits, so 3000 bytes need about 3.1 seconds at 9600 baud.
    // The stop goes out after some 200 bytes, long before the dump could end by itself.
    EXPECT_LT(received.size(), dump.size()) << "the stop request must cut the dump short";
    EXPECT_EQ(host.ReadFor(800ms), "") << "nothing after the stop";

    host.Send("\rC0", 50ms);
    host.ReadFor(1500ms);  // program zero is decided once the line has stayed quiet
    const std::string log = sonara4::testing::ReadBytes((folder / "sim.log").string());
    EXPECT_NE(log.find("request: IdentifyRequest"), std::string::npos) << log;
    EXPECT_NE(log.find("request: StopOutputRequest"), std::string::npos) << log;
    EXPECT_NE(log.find("request: ProgramZeroRequest"), std::string::npos) << log;
    // The first and the last match being at the same place means that the entry occurs exactly
    // once.
    EXPECT_EQ(log.find("request: ProgramZeroRequest"), log.rfind("request: ProgramZeroRequest"))
        << "the identification request is no program zero";
    fs::remove_all(folder);
}

TEST(SimLine, FaultModesAnswerTheIdentificationAsTold)
{
    struct Case {
        const char* mode;
        // Both bounds are inclusive, so equal values ask for an exact length.
        std::size_t minBytes, maxBytes;
    };
    for (const Case& c : {Case{"silent", 0, 0}, Case{"one-byte", 1, 1}, Case{"garbage", 11, 100}}) {
        // Each mode gets its own simulator, which the destructor ends before the next one starts.
        SimProcess sim({"--mode", c.mode});
        ASSERT_FALSE(sim.SlavePath().empty()) << c.mode;
        HostLine host(sim.SlavePath(), 19200, true);
        host.Send(kIdentifyNew);
        const std::string answer = host.ReadFor(900ms);
        EXPECT_GE(answer.size(), c.minBytes) << c.mode;
        EXPECT_LE(answer.size(), c.maxBytes) << c.mode;
        // "SL44" begins both model names, so no mode may let a real answer through.
        EXPECT_EQ(answer.find("SL44"), std::string::npos) << c.mode;
    }
}

TEST(SimLine, DropAfterSendsKBytesThenTheDeviceVanishes)
{
    SimProcess sim({"--mode", "drop-after:150"});
    ASSERT_FALSE(sim.SlavePath().empty());
    HostLine host(sim.SlavePath(), 19200, true);
    host.Send("C6\r\n");
    host.Send("L\r\n");
    // At 19200 baud 150 bytes take less than a tenth of a second. The read ends early once the
    // line has vanished, so the 3 seconds are only a limit.
    const std::string received = host.ReadFor(3s);
    // The simulator was given no dump options, so its output is compared with the start of the
    // default recipe's dump.
    EXPECT_EQ(received, sonara4::GenerateDump(sonara4::DumpRecipe{}).substr(0, 150));
    EXPECT_TRUE(host.Vanished());
    EXPECT_EQ(sim.WaitExit(3s), 0);
}

TEST(SimLine, DumpStartedOnTheInstrumentWithoutARequest)
{
    const std::string dump = sonara4::GenerateDump(sonara4::DumpRecipe{.sections = 1, .programs = {}});
    {
        // The user presses the keys: SIGUSR1.
        SimProcess sim({"--sections", "1"});
        ASSERT_FALSE(sim.SlavePath().empty());
        HostLine host(sim.SlavePath(), 19200, true);
        // Silence before the signal shows that the dump below was started by it.
        EXPECT_EQ(host.ReadFor(300ms), "");
        sim.Signal(SIGUSR1);
        EXPECT_EQ(host.ReadUntil(dump.size(), 5s), dump);
    }
    {
        // Automatic start some time after the identification answer.
        SimProcess sim({"--sections", "1", "--auto-dump-after", "400"});
        ASSERT_FALSE(sim.SlavePath().empty());
        HostLine host(sim.SlavePath(), 19200, true);
        host.Send(kIdentifyNew);
        // This read must end before the 400 ms delay does. A longer one would take the first bytes
        // of the dump into the answer, and the comparison below would miss them.
        const std::string answer = host.ReadFor(300ms);
        EXPECT_NE(answer.find("SL4420"), std::string::npos);
        EXPECT_EQ(host.ReadUntil(dump.size(), 5s), dump);
    }
}

TEST(SimLine, LinkNamesTheTerminalUntilTheSimulatorEnds)
{
    const sonara4::testing::TempDir tmp;
    const fs::path& folder = tmp.path();
    const fs::path link = folder / "ttySL44";
    // The target does not exist, so this link dangles from the start.
    fs::create_symlink("/nonexistent", link);  // a stale link is replaced
    {
        SimProcess sim({"--link", link.string()});
        ASSERT_FALSE(sim.SlavePath().empty());
        EXPECT_EQ(fs::read_symlink(link), sim.SlavePath());
        HostLine host(link.string(), 19200, true);
        host.Send(kIdentifyNew);
        EXPECT_NE(host.ReadFor(500ms).find("SL4420"), std::string::npos);
        sim.Signal(SIGTERM);
        EXPECT_EQ(sim.WaitExit(3s), 0);
        // symlink_status looks at the link itself. A plain exists would follow it and report false
        // for a link left dangling as well.
        EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    }
    {
        std::ofstream(folder / "data.txt") << "user data";
        SimProcess sim({"--link", (folder / "data.txt").string()});
        // The path stays empty because the program ends its output without printing a line.
        EXPECT_TRUE(sim.SlavePath().empty());
        EXPECT_EQ(sim.WaitExit(3s), 2);
        EXPECT_EQ(sonara4::testing::ReadBytes((folder / "data.txt").string()), "user data") << "a file that is not a link is never replaced";
    }
    fs::remove_all(folder);
}

}  // namespace
