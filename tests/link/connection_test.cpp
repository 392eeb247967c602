/*
 * Checks how a connection is made, by searching the ports and speeds or directly on a set port,
 * with a fake clock, a scripted serial channel and recorded prompts in place of the real ones. A
 * test sets the port settings and the ports that open, may attach a simulated instrument to the
 * channel, and calls Connect. It then compares the outcome with what was left behind: the link
 * state, the bytes sent at each speed, and the messages and status texts in their order. The two
 * parsers of the identification answer are tested on their own first.
 */
#include "link/connection.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fake_link_clock.h"
#include "link/instrument_protocol.h"
#include "recording_link_prompts.h"
#include "scripted_channel.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

// An empty optional and an empty text mean different things here. Without "REV." an answer that
// has CR LF gives no firmware at all, while "REV." followed directly by CR LF gives an empty one.
// The character just before the CR LF is dropped whatever it is, which is why the instrument's
// usual answer ends in a blank: "2.04 " gives 2.04, but "2.04" gives 2.0.
TEST(IdentificationAnswer, ModelAndFirmware)
{
    struct Case {
        std::string answer;
        std::optional<std::string> model;
        std::optional<std::string> firmware;
    };
    const std::vector<Case> cases = {
        {"SL4420\r\nREV. 2.04 \r\n", "SL4420", "2.04"},      // the blank before CR LF is dropped
        {"SL4420\r\nREV. 2.04\r\n", "SL4420", "2.0"},        // without it the last character goes
        {"SL4410 REV. 1.7", "SL4410", "SL4410 REV. 1.7"},    // no CR LF: the whole answer
        {"SL4420 SL4410\r\n", "SL4410", std::nullopt},       // both names: SL4410
        {"REV.\r\n", std::nullopt, ""},                      // nothing between
        {"XYZ\r\n", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(ModelFromAnswer(c.answer), c.model);
        EXPECT_EQ(FirmwareFromAnswer(c.answer), c.firmware);
    }
}

// An instrument on one port at one speed that answers the identification request.
struct Instrument {
    std::string port = "COM2";
    int baud = 9600;
    std::string answer = "SL4420\r\nREV. 2.04 \r\n";
    Revision revision = Revision::New;
    std::string firstAnswer;  // answer at 19200 on the same port, if not empty

    // The responder holds a pointer to this instrument, not a copy of its fields. A test may
    // therefore change the speed, the answer or the port after attaching, and the next request
    // sees the new values.
    void Attach(ScriptedChannel& channel)
    {
        channel.m_responder = [this](ScriptedChannel& ch, const std::string& since) {
            const std::string request = SequenceBytes(IdentifyRequest(revision, 0));
            // Answers only when the bytes received end with the whole request, so what came before
            // it does not matter. The size test must come first: with fewer bytes than the request
            // the unsigned subtraction would wrap.
            if (since.size() < request.size() || since.compare(since.size() - request.size(), request.size(), request) != 0)
                return;
            if (ch.m_port != port) return;
            // At other speeds the instrument stays silent, which is what moves the search on. The
            // main answer is tried first, so firstAnswer plays no part once the instrument's own
            // speed is 19200.
            if (ch.m_baud == baud) ch.Deliver(answer, 40);
            else if (ch.m_baud == 19200 && !firstAnswer.empty()) ch.Deliver(firstAnswer, 40);
        };
    }
};

// The order of the members matters: the channel needs the clock, the logged prompts need the link,
// and the connection needs the five objects declared above it. Searching is the default here; the
// direct tests replace the whole of m_port.
struct ConnectionTest : ::testing::Test {
    ConnectionTest()
    {
        state.m_port.m_bAutoDetect = true;
        state.m_port.m_strFlowCtrl = "N";
        channel.m_ports = {{"COM1", kOpenOk}, {"COM2", kOpenOk}};
    }
    FakeLinkClock clock;
    ScriptedChannel channel{clock};
    LinkState state;
    RecordingLinkPrompts link;
    LoggedPrompts prompts{link};
    Connection connection{state, channel, clock, prompts, link};
    Instrument instrument;
};

TEST_F(ConnectionTest, SearchFindsTheInstrumentOnCom2After7SilentSpeedsOnCom1)
{
    instrument.Attach(channel);
    EXPECT_EQ(connection.Connect(), ConnectOutcome::Connected);

    EXPECT_TRUE(state.m_bConnected);
    EXPECT_TRUE(channel.IsOpen());
    EXPECT_EQ(state.m_port.m_nComPort, 2);
    EXPECT_EQ(state.m_port.m_nBaudRate, 9600);
    EXPECT_EQ(state.m_nCharDelay, 30);
    EXPECT_EQ(state.m_strModel, "SL4420");
    EXPECT_EQ(connection.Firmware(), "2.04");
    EXPECT_EQ(link.title, "Sonara4 - SL4420");
    EXPECT_EQ(link.statusText, "Connected to COM2 9600 8,N,1");
    EXPECT_EQ(channel.m_stopBits, 2);
    EXPECT_FALSE(link.Saw("retry shown"));
    EXPECT_EQ(prompts.messages,
              (std::vector<std::string>{"Instrument SL4420\n\nFirmware ver. 2.04",
                                        "Instrument is connected at 9600 baud.\nFor a faster data transferring\n"
                                        " -set your instrument baudrate to 19200 \n -retry connection."}));
    // COM1 heard the request at every speed from 19200 down to 300, COM2 at 19200 and 9600.
    std::map<std::string, std::vector<int>> speeds;
    // The byte 'Y' occurs once in each request, so counting it gives one entry for each speed
    // tried on a port.
    for (const auto& s : channel.m_sent)
        if (s.byte == 'Y') speeds[s.port].push_back(s.baud);
    EXPECT_EQ(speeds["COM1"], (std::vector<int>{19200, 9600, 4800, 2400, 1200, 600, 300}));
    EXPECT_EQ(speeds["COM2"], (std::vector<int>{19200, 9600}));
    // Each attempt is shown while it runs; the status line is free again at the end.
    ASSERT_EQ(link.activities.size(), 10u);
    // Seven speeds on COM1 and two on COM2 make nine lines, at indexes 0 to 8. The empty text that
    // frees the status line is the tenth.
    EXPECT_EQ(link.activities.front(), "Searching for the instrument: COM1 at 19200 baud...");
    EXPECT_EQ(link.activities[8], "Searching for the instrument: COM2 at 9600 baud...");
    EXPECT_EQ(link.activities.back(), "");
}

// The first search runs with no instrument attached, so it fails and leaves its error in the pane.
// The log is emptied in between, which makes its first entry the first thing the second search
// does.
TEST_F(ConnectionTest, ANewSearchClearsTheLastFailureFromThePane)
{
    ASSERT_EQ(connection.Connect(), ConnectOutcome::NotResponding);
    link.log.clear();
    instrument.Attach(channel);
    ASSERT_EQ(connection.Connect(), ConnectOutcome::Connected);
    ASSERT_FALSE(link.log.empty());
    EXPECT_EQ(link.log.front(), "pane Disconnected");
}

TEST_F(ConnectionTest, OneByteIsNoAnswerAndNoAdviceAt19200)
{
    instrument.baud = 9600;
    // A single byte at 19200 must count as silence; otherwise the search would stop there instead
    // of going on to 9600.
    instrument.firstAnswer = "S";
    instrument.Attach(channel);
    ASSERT_EQ(connection.Connect(), ConnectOutcome::Connected);
    EXPECT_EQ(state.m_port.m_nBaudRate, 9600);

    // Found at 19200: no speed advice, only the firmware message.
    instrument.baud = 19200;
    // The messages of the first connection would otherwise still be in the list that is compared
    // below.
    prompts.messages.clear();
    ASSERT_EQ(connection.Connect(), ConnectOutcome::Connected);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Instrument SL4420\n\nFirmware ver. 2.04"});
}

TEST_F(ConnectionTest, NoAnswerInTwoPassesShowsRetryNoticeThenWarning)
{
    EXPECT_EQ(connection.Connect(), ConnectOutcome::NotResponding);
    EXPECT_FALSE(state.m_bConnected);
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(link.status, LinkStatus::Failed);
    EXPECT_EQ(link.statusText, "Error : connection failure");
    // The last port opened and the last speed tried stay in the settings.
    EXPECT_EQ(state.m_port.m_nComPort, 2);
    EXPECT_EQ(state.m_port.m_nBaudRate, 300);
    EXPECT_EQ(channel.m_opens, (std::vector<std::string>{"COM1", "COM2", "COM1", "COM2"}));

    // The three events are looked up in one log, so their positions give their order. Once the
    // first is known to be found, the two comparisons also fail if a later one is missing with a
    // negative index.
    const int retryShown = link.IndexOf("retry shown");
    const int retryClosed = link.IndexOf("retry closed");
    const int warning = link.IndexOf("message Warning : Instrument not responding.\nPlease check port settings");
    ASSERT_GE(retryShown, 0);
    EXPECT_LT(retryShown, retryClosed);
    EXPECT_LT(retryClosed, warning);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// The cause of a failed opening is reported only if no port could be opened; one silent port that
// did open is enough for the usual warning. SONARA4_COM1 sets the device named for COM1, while
// COM2 is expected under its default, /dev/ttyS1.
TEST_F(ConnectionTest, APortThatCannotBeOpenedIsNamedWithItsCauseWhenNoPortOpened)
{
    const std::string notResponding = "Warning : Instrument not responding.\nPlease check port settings";
    const struct {
        const char* what;
        std::map<std::string, int> ports;  // a port not named is absent
        std::vector<std::string> messages;  // or their starts
    } cases[] = {
        // An absent port beside one that opens is normal for a search: only the silence counts.
        {"COM1 absent, COM2 silent", {{"COM2", kOpenOk}}, {notResponding}},
        // A port this user may not open is named with the device and the cure.
        {"COM1 denied, COM2 absent", {{"COM1", kOpenPermissionDenied}}, {"Error : permission denied on COM1 (/dev/ttyUSB7)"}},
        // No device at all: nothing was asked, so nothing is "not responding".
        {"both absent", {},
         {"Error : The serial devices of COM1 (/dev/ttyUSB7) and COM2 (/dev/ttyS1) are not there.\n"
          "Check that the instrument's cable or USB adapter is plugged in."}},
    };
    ::setenv("SONARA4_COM1", "/dev/ttyUSB7", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        channel.m_ports = c.ports;
        prompts.messages.clear();
        EXPECT_EQ(connection.Connect(), ConnectOutcome::NotResponding);
        EXPECT_EQ(link.statusText, "Error : connection failure");
        ASSERT_EQ(prompts.messages.size(), c.messages.size());
        // Only the start of each message is compared, since rfind from position 0 finds the text
        // there or not at all. The expected text may thus leave out the advice that follows.
        for (std::size_t k = 0; k < c.messages.size(); ++k)
            EXPECT_EQ(prompts.messages[k].rfind(c.messages[k], 0), 0u) << prompts.messages[k];
    }
    ::unsetenv("SONARA4_COM1");
}

// An answer with no known model ends the search where it was heard: the settings stay at COM2 and
// 9600 instead of running down to 300. The pane shows "Disconnected", not the connection failure
// that silence leaves.
TEST_F(ConnectionTest, AnswerWithoutKnownModelIsNotRecognized)
{
    instrument.answer = "#&%$!?garbage";
    instrument.Attach(channel);
    link.SetStatusPane(LinkStatus::Disconnected, "Disconnected");
    EXPECT_EQ(connection.Connect(), ConnectOutcome::NotRecognized);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"ERROR: Instrument not recognized"});
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_FALSE(state.m_bConnected);
    EXPECT_EQ(link.statusText, "Disconnected");
    EXPECT_EQ(state.m_port.m_nComPort, 2);
    EXPECT_EQ(state.m_port.m_nBaudRate, 9600);
}

// The old revision's answer is judged by its length alone, more than 10 bytes, and names no model.
// The model therefore comes from the user's choice, and there is no firmware to report.
TEST_F(ConnectionTest, OldRevisionSearchesFrom9600AndAsksForTheModel)
{
    state.m_revision = Revision::Old;
    instrument.revision = Revision::Old;
    instrument.baud = 4800;
    instrument.answer = "0123456789";  // 10 bytes: not enough
    instrument.Attach(channel);
    link.model = "SL4420";
    EXPECT_EQ(connection.Connect(), ConnectOutcome::NotResponding);

    instrument.answer = "0123456789A";  // 11 bytes of any content
    prompts.messages.clear();
    EXPECT_EQ(connection.Connect(), ConnectOutcome::Connected);
    EXPECT_EQ(state.m_strModel, "SL4420");
    EXPECT_EQ(state.m_nCharDelay, 50);  // the old revision paces with fixed pauses
    EXPECT_EQ(channel.m_stopBits, 0);
    EXPECT_TRUE(link.Saw("model choice"));
    EXPECT_EQ(connection.Firmware(), std::nullopt);
    EXPECT_EQ(prompts.messages,
              std::vector<std::string>{"Instrument is connected at 4800 baud.\nFor a faster data transferring\n"
                                       " -set your instrument baudrate to 9600 \n -switch ON the instrument again\n"
                                       " -retry connection."});
    // Three runs of six speeds: the first Connect fails after two passes over the ports, which
    // gives 12 entries, and the second goes through COM1 once more before it finds the instrument
    // on COM2 at 4800.
    std::vector<int> com1Speeds;
    for (const auto& s : channel.m_sent)
        if (s.byte == '2' && s.port == "COM1") com1Speeds.push_back(s.baud);
    EXPECT_EQ(com1Speeds, (std::vector<int>{9600, 4800, 2400, 1200, 600, 300, 9600, 4800, 2400, 1200, 600, 300,
                                            9600, 4800, 2400, 1200, 600, 300}));
}

// On a direct connection, opening the port is enough: nothing is sent, so Connected does not mean
// that an instrument answered. Disconnecting closes the port but keeps the model.
TEST_F(ConnectionTest, DirectConnectionTakesTheModelChoiceWithoutAsking)
{
    state.m_port = {3, 19200, 8, 0, 0, "H", 0};
    // The fixture offers only COM1 and COM2, so the port used here has to be added.
    channel.m_ports["COM3"] = kOpenOk;
    link.model = "SL4420";
    EXPECT_EQ(connection.Connect(), ConnectOutcome::Connected);
    EXPECT_TRUE(state.m_bConnected);
    EXPECT_EQ(state.m_strModel, "SL4420");
    EXPECT_EQ(channel.m_baud, 19200);
    EXPECT_EQ(channel.m_stopBits, 2);
    EXPECT_EQ(channel.m_handshake, kHandshakeHardware);
    EXPECT_TRUE(channel.m_sent.empty());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(link.title, "");  // the title is not changed
    EXPECT_EQ(link.statusText, "Connected to COM3 19200 8,N,1");

    connection.Disconnect();
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_FALSE(state.m_bConnected);
    EXPECT_EQ(link.statusText, "Disconnected");
    EXPECT_EQ(state.m_strModel, "SL4420");
}

// COM4 is not among the scripted ports, so the opening fails. That gives OpenFailed, not the
// NotResponding of a search. The default device number is one below the port's: COM4 is
// /dev/ttyS3.
TEST_F(ConnectionTest, DirectConnectionToAMissingPortFails)
{
    state.m_port = {4, 9600, 8, 0, 0, "N", 0};
    EXPECT_EQ(connection.Connect(), ConnectOutcome::OpenFailed);
    EXPECT_EQ(prompts.messages,
              std::vector<std::string>{"Error : fail opening COM port.\nThe serial device of COM4 (/dev/ttyS3) is not "
                                       "there.\nCheck that the instrument's cable or USB adapter is plugged in."});
    EXPECT_EQ(prompts.icons[0], MessageIcon::Error);
    EXPECT_EQ(link.statusText, "Error : connection failure");
    EXPECT_FALSE(state.m_bConnected);
}

// The attached instrument would answer a request that reached it, so the failed writes alone cause
// this outcome.
TEST_F(ConnectionTest, WritesThatTimeOutCountAsNoAnswer)
{
    instrument.Attach(channel);
    channel.m_writesFail = true;
    EXPECT_EQ(connection.Connect(), ConnectOutcome::NotResponding);
    EXPECT_FALSE(state.m_bConnected);
}

}  // namespace
}  // namespace sonara4
