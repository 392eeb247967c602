/*
 * Runs the download session through whole instrument dumps on a fake clock, so waits of many
 * seconds pass at once and the end times can be checked exactly. The fixture joins one shared link
 * state to a scripted channel, recorded prompts and the session under test, all working in a
 * temporary folder. A typical test first scripts the instrument's answer, then starts the
 * download, advances the clock, and compares the outcome, the messages, the capture file and the
 * session file. Faults such as a lost device, a full disk or a blocked file name are set up
 * between those steps, so the order of clock calls decides which chunks have arrived by then.
 * Tests that run several cases through one fixture clear its recorded results between passes.
 */
#include "link/download_session.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "data/dump_frame.h"
#include "sim/dump_generator.h"
#include "fake_link_clock.h"
#include "link/instrument_protocol.h"
#include "recording_link_prompts.h"
#include "scripted_channel.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

constexpr const char* kNoDataMessage = "Warning: No data received.\nCause: Memory empty or comunication error";

struct DownloadTest : ::testing::Test {
    DownloadTest()
    {
        // The process's current directory is another folder: every file of a download,
        // QZHelp.txt included, belongs in the working folder all the same.
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(elsewhere.path());
        state.m_strWorkDir = dir.dir();
        state.m_strModel = "SL4420";
        state.m_bConnected = true;
        channel.m_ports["COM2"] = kOpenOk;
        channel.Open("COM2");
        // The handler is the tests' view of how a download ended. It keeps the outcome apart from
        // the full result so that a test can tell "not finished yet" from any real outcome.
        session.SetFinishedHandler([this](const DownloadResult& r) {
            outcome = r.outcome;
            result = r;
            finishedAt = clock.Now();
        });
        // The path goes into the prompts' log as well as the list, so that a test can check its
        // order against notices such as "processing shown" and "processing closed".
        session.SetSessionFileHandler([this](const std::string& path) {
            handedOver.push_back(path);
            link.log.push_back("session file " + path);
        });
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // elsewhere folder by the time that folder's object goes.
    ~DownloadTest() override { std::filesystem::current_path(previousDir); }

    // The instrument answers the dump request with bytes in chunks, one every periodMs.
    void AnswerDumpRequestWith(const std::string& bytes, size_t chunk = 500, std::int64_t periodMs = 200)
    {
        // The request is built from the revision held in the state at this moment, so a test that
        // changes m_revision must do so before it calls this method, or the answer never matches.
        const std::string request = SequenceBytes(DumpStartRequest(state.m_revision, 0));
        // The lambda holds copies of its inputs, because it runs long after this method has
        // returned.
        channel.m_responder = [=](ScriptedChannel& ch, const std::string& since) {
            // Only the tail is compared, so the answer starts when the last byte of the request
            // has gone out, whatever was sent before it. The size test comes first because the
            // subtraction would wrap round on a shorter string.
            if (since.size() >= request.size() && since.compare(since.size() - request.size(), request.size(), request) == 0)
                ch.DeliverPaced(bytes, chunk, periodMs, 100);
        };
    }
    std::string Capture() const { return ReadBytes(dir.file(kCaptureFileName)); }
    std::string Session() const { return ReadBytes(dir.file(kSessionFileName)); }
    // Bytes sent after the dump request.
    std::string SentAfterRequest() const
    {
        const std::string all = channel.SentBytes();
        const std::string request = SequenceBytes(DumpStartRequest(state.m_revision, 0));
        const size_t at = all.find(request);
        // Without a request in the traffic the whole of it is returned, so a missing request shows
        // up as a failed comparison and not as an empty match.
        return at == std::string::npos ? all : all.substr(at + request.size());
    }

    // Declaration order matters from here on: the channel is built on the clock, and the session
    // on the state, channel, clock, prompts and link, so each must stand above what uses it.
    // Destruction runs the other way, and the session goes before the objects it was given.
    TempDir dir;
    TempDir elsewhere;
    std::filesystem::path previousDir;
    FakeLinkClock clock;
    ScriptedChannel channel{clock};
    LinkState state;
    RecordingLinkPrompts link;
    LoggedPrompts prompts{link};
    DownloadSession session{state, channel, clock, prompts, link};
    // Empty until the finished handler runs. Tests that loop reset it, or an ASSERT on the outcome
    // could pass on the value left by the previous case.
    std::optional<DownloadOutcome> outcome;
    DownloadResult result;
    std::vector<std::string> handedOver;  // session files handed on, in order
    std::int64_t finishedAt = -1;
};

// Follows one good dump from the request to the hand-over, and checks the order of the notices as
// well as the files.
TEST_F(DownloadTest, CompleteDumpBecomesTheSessionFileAndReportOneIsLoaded)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 4;
    const std::string dump = GenerateDump(dumpRecipe);
    std::string sent = dump;
    // The channel now delivers one byte more than the dump holds. The counts and the session file
    // are compared with the dump without it, so the NUL must be dropped and not counted.
    sent.insert(1200, 1, '\0');  // a NUL inside a chunk loses nothing after it
    // An older session file is put in place so that the test can see it survive as QZHelp.txt once
    // the new session takes its name.
    dir.Write(kSessionFileName, "previous session\r\n");
    // Two chunks of 2500 bytes and more than 1000 at every event, then the rest.
    AnswerDumpRequestWith(sent, 2500, 300);

    session.StartDownload(kDownloadMode);
    EXPECT_TRUE(state.m_bDownloading);
    clock.RunFor(60000);

    ASSERT_EQ(outcome, DownloadOutcome::Completed);
    EXPECT_FALSE(state.m_bDownloading);
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump));
    // The capture file must be gone once its content has become the session file. It stays only
    // when no session could be made or the user declined one.
    EXPECT_FALSE(std::filesystem::exists(dir.file(kCaptureFileName)));
    EXPECT_EQ(ReadBytes(dir.file("QZHelp.txt")), "previous session\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    EXPECT_EQ(session.CapturedBytes(), static_cast<int>(dump.size()));
    EXPECT_EQ(result.capturedBytes, static_cast<int>(dump.size()));

    // The end comes 3 s after the last chunk.
    const std::int64_t lastChunk = 450 + 100 + 300 * static_cast<std::int64_t>((sent.size() - 1) / 2500);
    // A record counts for 60 bytes and a part of one is not counted, as in the table for
    // ProgressFor.
    EXPECT_EQ(link.records, static_cast<int>(dump.size()) / 60);
    EXPECT_EQ(link.position, 20);
    EXPECT_EQ(prompts.messages.front(), "Dump Complete");
    // After a finished dump the session sends the program-zero request and nothing else.
    EXPECT_EQ(SentAfterRequest(), "C0\r\n");
    EXPECT_GE(finishedAt, lastChunk + 3000);
    EXPECT_LT(link.IndexOf("message Dump Complete"), link.IndexOf("status closed"));
    EXPECT_LT(link.IndexOf("status closed"), link.IndexOf("processing shown"));
    // The written file is handed on once, while the processing notice shows.
    EXPECT_EQ(handedOver, std::vector<std::string>{dir.file(kSessionFileName)});
    EXPECT_EQ(result.sessionFile, dir.file(kSessionFileName));
    EXPECT_LT(link.IndexOf("processing shown"), link.IndexOf("session file " + dir.file(kSessionFileName)));
    EXPECT_LT(link.IndexOf("session file " + dir.file(kSessionFileName)), link.IndexOf("processing closed"));
}

// The watch looks every 1500 ms and ends the dump when the count has not changed since the last
// look. Two bytes at 1000 differ from the initial 1 at 2500, and are unchanged at 4000, hence t0 +
// 3000.
TEST_F(DownloadTest, EndOfDumpRuleAndItsWatch)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedChannel&)> script;  // times from the start of the download
        std::int64_t end;
        int captured;
    };
    const std::int64_t t0 = 1000;
    const std::vector<Case> cases = {
        // One byte ends at the first check: the last-seen count starts at 1.
        {"one byte", [&](ScriptedChannel& c) { c.Deliver("X", t0); }, t0 + 1500, 1},
        {"two bytes", [&](ScriptedChannel& c) { c.Deliver("XY", t0); }, t0 + 3000, 2},
        // An event without bytes (a line error) still restarts the watch.
        {"event only", [&](ScriptedChannel& c) { c.Deliver("XY", t0); c.RaiseEventOnly(t0 + 1000); }, t0 + 4000, 2},
        // A pause of more than 3 s ends the dump; what comes later is not captured.
        {"pause", [&](ScriptedChannel& c) { c.Deliver("AB", t0); c.Deliver("CD", t0 + 3500); }, t0 + 3000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own clock, channel and session, so no timer or byte count carries
        // over. The link state and the working folder are still the fixture's.
        FakeLinkClock clk;
        ScriptedChannel ch(clk);
        ch.m_ports["COM1"] = kOpenOk;
        ch.Open("COM1");
        RecordingLinkPrompts lp;
        LoggedPrompts up(lp);
        DownloadSession ds(state, ch, clk, up, lp);
        std::int64_t end = -1;
        ds.SetFinishedHandler([&](const DownloadResult&) { end = clk.Now(); });
        ds.StartDownload(kDownloadMode);
        // The start is read after StartDownload returns, because the script's delivery times count
        // from here.
        const std::int64_t start = clk.Now();
        c.script(ch);
        clk.RunFor(20000);
        // The session finishes after the program-zero request's three character pauses.
        EXPECT_EQ(end - start - 3 * state.m_nCharDelay, c.end);
        EXPECT_EQ(ds.CapturedBytes(), c.captured);
    }
}

// The bar moves one step for 200 records: 199 records give 0 and 200 give 1. It reaches 20 at 4000
// records and stays there up to 4199, then 4200 / 200 = 21 wraps to 1. At 8000 records the step is
// 40 and the position is 0, not 20.
TEST(DownloadProgressTest, RecordsAndBarPosition)
{
    struct Case { int bytes; int records; int position; };
    const std::vector<Case> cases = {
        {0, 0, 0}, {59, 0, 0}, {60 * 199, 199, 0}, {60 * 200, 200, 1},
        {60 * 4000, 4000, 20}, {60 * 4199, 4199, 20}, {60 * 4200, 4200, 1}, {60 * 8000, 8000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ProgressFor(c.bytes), (DownloadProgress{c.records, c.position}));
    }
}

// The rate uses 1000 bytes to the kB: 74040 bytes in 6.5 s are 11.39, shown as 11.4. The time
// drops the part of a second, so 6500 ms reads 0:06. At zero elapsed time there is no rate to
// divide out, and the text leaves it away.
TEST(TransferProgressText, BytesRateAndTime)
{
    EXPECT_EQ(TransferProgressText({0, 0}), "0 bytes received, 0:00");
    EXPECT_EQ(TransferProgressText({74040, 6500}), "74,040 bytes received, 11.4 kB/s, 0:06");
    EXPECT_EQ(TransferProgressText({1234567, 65000}), "1,234,567 bytes received, 19.0 kB/s, 1:05");
}

TEST_F(DownloadTest, TransferProgressCountsBytesAndTimeTwiceASecond)
{
    // Four chunks of 250 bytes, 500 ms apart, spread the transfer over 1500 ms, long enough for
    // several progress reports to fall between them.
    AnswerDumpRequestWith(std::string(1000, 'A'), 250, 500);
    session.StartDownload(kDownloadMode);
    clock.RunFor(20000);
    const std::vector<TransferProgress>& transfers = link.transfers;
    ASSERT_GE(transfers.size(), 4u);
    EXPECT_EQ(transfers.front(), (TransferProgress{0, 0}));
    EXPECT_EQ(transfers.back().bytes, 1000);
    // The loop starts at 1 because each report is compared with the one before it. Bytes may stay
    // level between two reports but never fall, and the times lie on whole multiples of
    // kProgressMs.
    for (size_t i = 1; i < transfers.size(); ++i) {
        EXPECT_GE(transfers[i].bytes, transfers[i - 1].bytes);
        EXPECT_EQ(transfers[i].elapsedMs % kProgressMs, 0);
    }
    EXPECT_GT(transfers.back().elapsedMs, 2000);
}

// With no byte at all the session gives up after a wait that depends on mode and revision. Recover
// mode waits 15 s, since the user has to act on the instrument first; a normal download gets 10 s
// on top of its start-up time.
TEST_F(DownloadTest, NoDataTimeOutByModeAndRevision)
{
    struct Case {
        Revision revision;
        int mode;
        std::int64_t timeout;
        std::string sentAfter;
    };
    const std::vector<Case> cases = {
        {Revision::New, kDownloadMode, 350 + 10000, "C0\r\n"},
        {Revision::New, kRecoverMode, 15000, "C0\r\n"},
        {Revision::Old, kDownloadMode, 1000 + 10000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.revision) * 10 + c.mode);
        FakeLinkClock clk;
        ScriptedChannel ch(clk);
        ch.m_ports["COM1"] = kOpenOk;
        ch.Open("COM1");
        LinkState st;
        st.m_revision = c.revision;
        // The pause between characters is fixed here because the expected end times include the
        // time spent sending.
        st.m_nCharDelay = 30;
        st.m_strWorkDir = dir.dir();
        RecordingLinkPrompts lp;
        LoggedPrompts up(lp);
        DownloadSession ds(st, ch, clk, up, lp);
        std::int64_t end = -1;
        ds.SetFinishedHandler([&](const DownloadResult& r) {
            EXPECT_EQ(r.outcome, DownloadOutcome::NoData);
            EXPECT_EQ(r.sessionFile, "");
            end = clk.Now();
        });
        ds.StartDownload(c.mode);
        // Marks what had already gone out when StartDownload returned, so the later comparison
        // covers only what the time-out itself sends: the program-zero request for the new
        // revision, nothing for the old.
        const size_t sentAtStart = ch.m_sent.size();
        clk.RunFor(30000);
        EXPECT_EQ(up.messages, std::vector<std::string>{kNoDataMessage});
        EXPECT_GE(end, c.timeout);
        // The upper bound leaves 500 ms for the sending that follows the time-out, and still
        // catches a wait that was started twice.
        EXPECT_LT(end, c.timeout + 500);
        EXPECT_FALSE(st.m_bDownloading);
        EXPECT_EQ(ch.SentBytes().substr(sentAtStart), c.sentAfter);
        EXPECT_TRUE(lp.Saw("status closed"));
        EXPECT_EQ(lp.Saw("instructions closed"), c.mode == kRecoverMode);
        // Bytes after the warning are not captured.
        ch.Deliver("late", 0);
        clk.RunFor(5000);
        EXPECT_EQ(ds.CapturedBytes(), 0);
    }
}

// In recover mode the session sends no request and only listens. The first bytes must cancel the
// 15 s wait, and from then on the normal end-of-dump rule applies.
TEST_F(DownloadTest, RecoverStartsWithInstructionsThatTheFirstBytesClose)
{
    session.StartDownload(kRecoverMode);
    EXPECT_TRUE(channel.m_sent.empty());
    EXPECT_TRUE(link.Saw("instructions shown"));
    channel.Deliver("Section: 1\r\n", 14000);  // just inside the 15 s
    clock.RunFor(14000);
    EXPECT_TRUE(link.Saw("instructions closed"));
    clock.RunFor(10000);
    EXPECT_EQ(outcome, DownloadOutcome::Completed);
}

TEST_F(DownloadTest, StopDownloadAsksAndKeepsTheCapture)
{
    for (Revision revision : {Revision::New, Revision::Old}) {
        SCOPED_TRACE(static_cast<int>(revision));
        state.m_revision = revision;
        outcome.reset();
        prompts.messages.clear();
        channel.m_sent.clear();
        // 5000 bytes in chunks of 100, one every 100 ms, take about 5 s, so the stop after 1500 ms
        // falls in the middle of the dump.
        AnswerDumpRequestWith(std::string(5000, 'a'), 100, 100);
        session.StartDownload(kDownloadMode);
        clock.RunFor(1500);
        // The scripted answers are used in order. A single No answers the confirmation, and the
        // question about keeping the bytes must not follow.
        prompts.answers = {false};
        session.StopDownload();
        EXPECT_TRUE(state.m_bDownloading);  // No: the download goes on
        EXPECT_FALSE(link.Saw("status closed"));
        const size_t sentBefore = channel.m_sent.size();
        prompts.answers = {true, false};  // stop; do not keep what came as a session
        session.StopDownload();
        ASSERT_EQ(outcome, DownloadOutcome::Stopped);
        ASSERT_GE(prompts.questions.size(), 2u);
        // The list of questions is not cleared between revisions, so the two questions of this
        // stop are addressed from its end.
        EXPECT_EQ(prompts.questions[prompts.questions.size() - 2], "Confirm stop downloading ?");
        EXPECT_FALSE(state.m_bDownloading);
        EXPECT_EQ(result.sessionFile, "");
        EXPECT_TRUE(handedOver.empty());
        const int captured = session.CapturedBytes();
        EXPECT_GT(captured, 0);
        // The rest of the dump still arrives during these 10 s. Neither the count nor the capture
        // file may grow from it.
        clock.RunFor(10000);
        EXPECT_EQ(session.CapturedBytes(), captured);
        EXPECT_EQ(Capture(), std::string(static_cast<size_t>(captured), 'a'));
        // The last question says what happens to the bytes received.
        EXPECT_EQ(prompts.questions.back(),
                  std::to_string(captured) + " bytes were received before the stop.\n"
                  "Do you want to keep them as a session ? Its last report will be marked incomplete.\n"
                  "Otherwise they stay in " + dir.file(kCaptureFileName) + " until the next download.");
        // The flag belongs to a session made from partial data. As the user declined the session,
        // it stays false although the dump was cut short.
        EXPECT_FALSE(result.incomplete);
        // The revisions stop differently: with the new one the user is told to press the button
        // and nothing is sent, while the old one is stopped by bytes on the line and shows no
        // message.
        if (revision == Revision::New) {
            EXPECT_EQ(prompts.messages,
                      std::vector<std::string>{"Press start button on your instrument to stop sending data"});
            EXPECT_EQ(channel.m_sent.size(), sentBefore);
        } else {
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_EQ(channel.SentBytes().substr(sentBefore), "N\r\r");
        }
        // The log is emptied so that "status closed" from this pass does not satisfy, or spoil,
        // the checks of the next one.
        link.log.clear();
        channel.m_responder = nullptr;
    }
}

TEST_F(DownloadTest, AbortDumpEndsTheWaitSilently)
{
    session.StartDownload(kRecoverMode);
    // 3 s is well inside the 15 s recover wait, so that timer is still pending when the abort
    // comes. The 20 s run below passes the moment at which it would have fired.
    clock.RunFor(3000);
    session.AbortDump();
    EXPECT_EQ(outcome, DownloadOutcome::Aborted);
    EXPECT_FALSE(state.m_bDownloading);
    EXPECT_EQ(result.sessionFile, "");
    EXPECT_TRUE(link.Saw("instructions closed"));
    EXPECT_TRUE(link.Saw("status closed"));
    clock.RunFor(20000);
    EXPECT_TRUE(prompts.messages.empty());  // the no-data time-out does not follow
}

TEST_F(DownloadTest, UnopenableCaptureFileKeepsTheBytesAndSaysSoOnce)
{
    AnswerDumpRequestWith("line one\r\nline two\r\nline three\r\n", 10, 200);
    // A folder stands under the capture file's name: no file can be made there.
    std::filesystem::create_directory(dir.file(kCaptureFileName));
    // The text is 32 bytes, so chunks of 10 make four deliveries. Three come while the folder
    // blocks the name, and the last finds it free and can take the waiting ones to the file with
    // it.
    session.StartDownload(kDownloadMode);
    clock.RunFor(450 + 100 + 450);  // three chunks arrive meanwhile: they wait in memory
    EXPECT_GT(session.CapturedBytes(), 0);
    std::filesystem::remove(dir.file(kCaptureFileName));
    clock.RunFor(20000);
    ASSERT_EQ(outcome, DownloadOutcome::Completed);
    // A match at position 0 means the message starts with this text. Its remaining lines are left
    // unchecked, and a retry at each chunk must not repeat it.
    EXPECT_EQ(std::count_if(prompts.messages.begin(), prompts.messages.end(),
                            [](const std::string& m) { return m.rfind("unable to open dump_temp.txt\n", 0) == 0; }),
              1);
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", "line one\r\nline two\r\nline three\r\n"));
}

TEST_F(DownloadTest, VanishedDeviceKeepsWhatWasCaptured)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 3;
    const std::string dump = GenerateDump(dumpRecipe);
    // Cutting just before the third heading leaves two whole reports.
    const size_t cut = dump.find("Section: 3");
    ASSERT_NE(cut, std::string::npos);
    const std::string part = dump.substr(0, cut);
    AnswerDumpRequestWith(part, 100, 50);
    session.StartDownload(kDownloadMode);
    // The device goes shortly after the last chunk: for 250 bytes the chunks come at 550, 600 and
    // 650, and the loss at 660. That is inside the 3 s watch, so the download must end as a lost
    // line and not as a finished dump.
    channel.Vanish(450 + 100 + 50 * static_cast<std::int64_t>(part.size() / 100) + 10);
    clock.RunFor(30000);

    ASSERT_EQ(outcome, DownloadOutcome::LineLost);
    EXPECT_FALSE(state.m_bDownloading);
    EXPECT_FALSE(state.m_bConnected);
    EXPECT_EQ(link.statusText, "Disconnected");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find(kLineLostMessage), std::string::npos);
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", part));
    EXPECT_EQ(result.sessionFile, dir.file(kSessionFileName));
    EXPECT_EQ(handedOver, std::vector<std::string>{dir.file(kSessionFileName)});
}

// The loss at 2 s comes before the no-data time-out, which must then stay silent: the lost line is
// the only message, and with nothing captured no session file is handed on.
TEST_F(DownloadTest, VanishedDeviceBeforeAnyByteLeavesNoData)
{
    session.StartDownload(kDownloadMode);
    channel.Vanish(2000);
    clock.RunFor(30000);
    EXPECT_EQ(outcome, DownloadOutcome::LineLost);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{kLineLostMessage});
    EXPECT_EQ(result.sessionFile, "");
    EXPECT_TRUE(handedOver.empty());
}

// A disk that takes no more bytes: a file size limit (writes fail with EFBIG) at the
// capture's size now; Free lifts it.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t size)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with EFBIG instead and the code under test can react.
        m_previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit full = m_saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights. It holds for every file the process writes, not just
        // the capture.
        full.rlim_cur = size;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    // Lifts the limit also when a failed ASSERT leaves the test early, so later tests can write
    // again.
    ~FullDisk() { Free(); }
    void Free()
    {
        // Tests call this directly and the destructor calls it again, so a second call must do
        // nothing.
        if (m_freed) return;
        m_freed = true;
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal's handling is restored after the limit, so no write can meet the limit while
        // the default action is back in force.
        std::signal(SIGXFSZ, m_previous);
    }

private:
    struct rlimit m_saved {};
    void (*m_previous)(int) = nullptr;
    bool m_freed = false;
};

TEST_F(DownloadTest, DiskFullForAWhileLosesNothing)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 3;
    const std::string dump = GenerateDump(dumpRecipe);
    // More than 1000 bytes means over 20 chunks of 50. About 13 have come when the disk is freed,
    // so some still arrive afterwards and the order of waiting and new bytes is tested too.
    ASSERT_GT(dump.size(), 50u * 20);
    AnswerDumpRequestWith(dump, 50, 100);
    session.StartDownload(kDownloadMode);
    clock.RunFor(450 + 100 + 250);  // a few chunks reach the file
    FullDisk disk(std::filesystem::file_size(dir.file(kCaptureFileName)));
    clock.RunFor(1000);              // ten chunks wait in memory
    // The count is of the exact text: ten chunks fail to reach the file, but the user hears of it
    // once.
    EXPECT_EQ(std::count(prompts.messages.begin(), prompts.messages.end(),
                         "unable to write dump_temp.txt\n" + dir.file(kCaptureFileName) +
                             ": the file is too large for this disk\n"
                             "The received data is kept in memory and written as soon as the file can take it."),
              1);
    disk.Free();
    clock.RunFor(60000);
    ASSERT_EQ(outcome, DownloadOutcome::Completed);
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump));
    EXPECT_EQ(result.capturedBytes, static_cast<int>(dump.size()));
    EXPECT_EQ(result.sessionFile, dir.file(kSessionFileName));
}

TEST_F(DownloadTest, DiskStillFullAtTheEndOffersToSaveEverythingElsewhere)
{
    const std::string bytes(3000, 'a');
    AnswerDumpRequestWith(bytes, 100, 100);
    session.StartDownload(kDownloadMode);
    clock.RunFor(450 + 100 + 150);  // some chunks reach the file
    const std::size_t reached = Capture().size();
    ASSERT_GT(reached, 0u);
    ASSERT_LT(reached, bytes.size());
    // The limit equals the file's present size, so not one further byte fits.
    FullDisk disk(reached);
    TempDir elsewhere;
    link.rescueFile = elsewhere.file("received.txt");
    // The limit covers the whole process, so it has to be lifted at the moment of the rescue or
    // the other file could not be written either.
    link.onRescue = [&] { disk.Free(); };  // the other disk has room
    prompts.answers = {true};
    clock.RunFor(60000);
    // Does nothing if the rescue has already lifted the limit; otherwise it lets the checks below
    // run without it.
    disk.Free();

    ASSERT_EQ(outcome, DownloadOutcome::Completed);
    EXPECT_EQ(result.sessionFile, "");  // no session is made from a part of the dump
    EXPECT_FALSE(std::filesystem::exists(dir.file(kSessionFileName)));
    EXPECT_EQ(ReadBytes(link.rescueFile), bytes);  // the file's part and what waited in memory
    EXPECT_EQ(Capture(), std::string(reached, 'a'));  // no half-written chunk in the capture
    EXPECT_EQ(prompts.questions, std::vector<std::string>{"Do you want to save the received data in another file ?"});
    EXPECT_EQ(prompts.messages.back(), "The received data has been saved in " + link.rescueFile + ".");
    const std::string problem = dir.file(kCaptureFileName) + ": the file is too large for this disk";
    EXPECT_EQ(prompts.messages.front(),
              "unable to write dump_temp.txt\n" + problem +
                  "\nThe received data is kept in memory and written as soon as the file can take it.");
    // The message counts only what never reached the file: if 200 of the 3000 bytes were written,
    // it names 2800. It comes between the first warning and the closing confirmation, so it is
    // searched for in the whole list.
    EXPECT_NE(std::find(prompts.messages.begin(), prompts.messages.end(),
                        "Error : the received data could not all be written to dump_temp.txt.\n" + problem +
                            "\n" + std::to_string(bytes.size() - reached) + " bytes received are kept in memory."),
              prompts.messages.end());
}

// Received text as the capture file stores it: every LF as CR LF.
std::string AsStored(const std::string& received)
{
    // A session with no model and no text leaves only the leading part, whose length is then cut
    // from the real one. This relies on that part not changing with the text.
    const std::string banner = MakeSessionBytes("", "");
    return MakeSessionBytes("", received).substr(banner.size());
}

TEST_F(DownloadTest, DataThatStopsInsideALineOrAReportIsAnIncompleteSession)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 4;
    const std::string dump = GenerateDump(dumpRecipe);
    // The three cut points are offsets into the dump: the start of report 3, a spot 40 bytes past
    // its "Program", and the first position after the line end that follows. Report 4 exists so
    // that report 3 is not the last one.
    const std::size_t third = dump.find("Section: 3");
    const std::size_t inBody = dump.find("Program", third) + 40;
    const std::size_t lineEnd = dump.find("\r\n", inBody) + 2;
    struct Case {
        const char* name;
        std::size_t sent;
        bool incomplete;
    };
    const std::vector<Case> cases = {
        {"whole dump", dump.size(), false},
        {"between reports", third, false},  // cannot be told from a whole dump
        {"inside a line", inBody, true},
        {"at a line end inside report 3", lineEnd, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcome.reset();
        // The checks read the first message, so those of the previous case must go.
        prompts.messages.clear();
        handedOver.clear();
        const std::string sent = dump.substr(0, c.sent);
        AnswerDumpRequestWith(sent, 300, 100);
        session.StartDownload(kDownloadMode);
        clock.RunFor(60000);
        ASSERT_EQ(outcome, DownloadOutcome::Completed);
        EXPECT_EQ(result.incomplete, c.incomplete);
        // The session file is written either way, with every byte that came.
        EXPECT_EQ(Session(), MakeSessionBytes("SL4420", sent));
        EXPECT_EQ(result.sessionFile, dir.file(kSessionFileName));
        const std::string said = prompts.messages.empty() ? "" : prompts.messages.front();
        if (c.incomplete)
            EXPECT_EQ(said, "Dump incomplete: the data stopped for 3 s inside report 3.\n"
                            "The data received is kept, but report 3 is incomplete.");
        else
            EXPECT_EQ(said, "Dump Complete");
        channel.m_responder = nullptr;
    }
}

TEST_F(DownloadTest, StopQuestionOvertakenByTheEndOfTheDumpIsWithdrawnAndItsAnswerIgnored)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 2;
    const std::string dump = GenerateDump(dumpRecipe);
    AnswerDumpRequestWith(dump, 200, 100);
    session.StartDownload(kDownloadMode);
    clock.RunFor(1000);
    // The user leaves the question open while the dump ends, then answers Yes.
    prompts.whileAsking = [&](const std::string&) { clock.RunFor(60000); };
    prompts.answers = {true};
    session.StopDownload();
    prompts.whileAsking = nullptr;

    ASSERT_EQ(outcome, DownloadOutcome::Completed);
    // The open question must be taken back when the download ends, and the keep-as-session
    // question must not appear at all.
    EXPECT_EQ(prompts.withdrawn, std::vector<std::string>{"Confirm stop downloading ?"});
    EXPECT_EQ(result.sessionFile, dir.file(kSessionFileName));
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Dump Complete"});  // nothing of stopping
    EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(DownloadTest, StopDownloadCanKeepWhatCameAsAnIncompleteSession)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 4;
    const std::string dump = GenerateDump(dumpRecipe);
    AnswerDumpRequestWith(dump, 100, 100);
    session.StartDownload(kDownloadMode);
    clock.RunFor(2000);
    prompts.answers = {true, true};  // stop, and keep what came
    session.StopDownload();
    ASSERT_EQ(outcome, DownloadOutcome::Stopped);
    EXPECT_TRUE(result.incomplete);
    EXPECT_EQ(result.sessionFile, dir.file(kSessionFileName));
    EXPECT_EQ(handedOver, std::vector<std::string>{dir.file(kSessionFileName)});
    // The captured count decides how much of the dump is expected, so the test does not depend on
    // how many chunks fit into the 2 s.
    const std::size_t captured = static_cast<std::size_t>(session.CapturedBytes());
    EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump.substr(0, captured)));
    EXPECT_FALSE(std::filesystem::exists(dir.file(kCaptureFileName)));
}

// Each case puts a link under the capture's name that leads to a file outside the working folder.
// The session must replace the name itself; opening it for writing would change the other file or
// create it.
TEST_F(DownloadTest, CaptureIsMadeAnewNeverWrittenThroughALinkOrIntoAnotherFile)
{
    const std::string dump = GenerateDump(DumpRecipe{});
    TempDir outside;
    const std::string victim = outside.Write("victim.txt", "not the program's\n");
    struct Case {
        const char* name;
        std::function<void()> place;  // what stands under the capture file's name
    };
    const std::vector<Case> cases = {
        {"symbolic link", [&] { std::filesystem::create_symlink(victim, dir.file(kCaptureFileName)); }},
        {"hard link", [&] { std::filesystem::create_hard_link(victim, dir.file(kCaptureFileName)); }},
        {"dangling link", [&] { std::filesystem::create_symlink(outside.file("new.txt"), dir.file(kCaptureFileName)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcome.reset();
        // Removes the name left by the previous case; for a symbolic link that is the link and not
        // its target. A missing file is no error.
        std::filesystem::remove(dir.file(kCaptureFileName));
        c.place();
        AnswerDumpRequestWith(dump, 500, 100);
        session.StartDownload(kDownloadMode);
        clock.RunFor(450 + 100 + 250);
        // Streaming: what has arrived is in the capture file already, not only in memory.
        ASSERT_GT(session.CapturedBytes(), 0);
        EXPECT_EQ(Capture(), AsStored(dump.substr(0, static_cast<std::size_t>(session.CapturedBytes()))));
        EXPECT_FALSE(std::filesystem::is_symlink(dir.file(kCaptureFileName)));
        clock.RunFor(60000);
        ASSERT_EQ(outcome, DownloadOutcome::Completed);
        EXPECT_EQ(Session(), MakeSessionBytes("SL4420", dump));
        EXPECT_EQ(ReadBytes(victim), "not the program's\n");
        EXPECT_FALSE(std::filesystem::exists(outside.file("new.txt")));
        channel.m_responder = nullptr;
    }
}

// The dump itself succeeds, but something other than a regular file holds the session file's name.
// The outcome is still Completed, with an empty session path, and the capture is kept because it
// is the only copy of the data.
TEST_F(DownloadTest, SessionFileThatCannotBeReplacedSaysWhyAndWhereTheBytesAre)
{
    const std::string dump = GenerateDump(DumpRecipe{});
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, ": is a folder, not a file"},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, ": is not a regular file (a device, a pipe or a socket)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcome.reset();
        prompts.messages.clear();
        // remove_all takes away a folder as well as a FIFO, and accepts that nothing is there on
        // the first pass.
        std::filesystem::remove_all(dir.file(kSessionFileName));
        c.make(dir.file(kSessionFileName));
        AnswerDumpRequestWith(dump, 1000, 100);
        session.StartDownload(kDownloadMode);
        clock.RunFor(60000);
        ASSERT_EQ(outcome, DownloadOutcome::Completed);
        EXPECT_EQ(result.sessionFile, "");
        EXPECT_EQ(prompts.messages.back(), "Error : unable to open Dump File\n" + dir.file(kSessionFileName) + c.cause +
                                               "\nThe data received is kept in " + dir.file(kCaptureFileName) + ".");
        EXPECT_EQ(Capture(), AsStored(dump));
        channel.m_responder = nullptr;
    }
}

}  // namespace
}  // namespace sonara4
