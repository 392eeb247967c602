/*
 * Checks the byte sequences sent to the instrument: which bytes each holds, how long the line
 * rests after each byte, and how SendSequence plays them. The first test compares the sequences as
 * data; the other two send them through a ScriptedChannel on a FakeLinkClock, so pauses pass in
 * virtual time and timestamps are exact. The channel must be opened before sending, since its
 * writes fail while it is closed.
 */
#include "link/instrument_protocol.h"

#include <gtest/gtest.h>

#include "fake_link_clock.h"
#include "scripted_channel.h"

namespace sonara4 {
namespace {

using testing::FakeLinkClock;
using testing::ScriptedChannel;

struct SequenceCase {
    const char* name;
    CommandSequence sequence;
    std::string bytes;
    std::vector<int> pauses;
};

TEST(InstrumentProtocol, SequencesHaveTheirBytesAndPauses)
{
    // The pauses line up with the bytes, one for each: "Y\r\nAA\r\n" is seven characters and has
    // seven pauses.
    const std::vector<SequenceCase> cases = {
        {"identify new", IdentifyRequest(Revision::New, 50), "Y\r\nAA\r\n", {50, 50, 50, 50, 50, 50, 50}},
        {"dump new", DumpStartRequest(Revision::New, 50), "C6\r\nL\r\n", {50, 50, 50, 200, 50, 50, 0}},
        {"program zero new", ProgramZeroRequest(Revision::New, 30), "C0\r\n", {30, 30, 30, 0}},
        {"identify old", IdentifyRequest(Revision::Old, 50), "\rC02", {250, 250, 500, 250}},
        {"dump old", DumpStartRequest(Revision::Old, 50), "\rC6A", {250, 250, 500, 0}},
        {"program zero old", ProgramZeroRequest(Revision::Old, 50), "\rC0", {250, 250, 0}},
        {"stop output old", StopOutputRequest(), "N\r\r", {150, 150, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SequenceBytes(c.sequence), c.bytes);
        std::vector<int> pauses;
        for (const PacedByte& b : c.sequence) pauses.push_back(b.pauseMs);
        EXPECT_EQ(pauses, c.pauses);
    }
    // The dump request waits 5 character delays and 200 ms.
    EXPECT_EQ(SequencePauseMs(DumpStartRequest(Revision::New, 50)), 450);
    EXPECT_EQ(SequencePauseMs(DumpStartRequest(Revision::New, 30)), 350);
}

TEST(InstrumentProtocol, EachByteIsWrittenAloneWithItsPauseBeforeTheNext)
{
    FakeLinkClock clock;
    ScriptedChannel channel(clock);
    channel.m_ports["COM1"] = kOpenOk;
    ASSERT_EQ(channel.Open("COM1"), kOpenOk);
    ASSERT_TRUE(SendSequence(channel, clock, DumpStartRequest(Revision::New, 30)));
    std::vector<std::int64_t> times;
    for (const auto& s : channel.m_sent) times.push_back(s.time);
    // The fourth byte goes out at 90 and rests 200 ms, so the fifth follows at 290. The last pause
    // is 0, which leaves the clock at 350.
    EXPECT_EQ(times, (std::vector<std::int64_t>{0, 30, 60, 90, 290, 320, 350}));
    EXPECT_EQ(clock.Now(), 350);
}

TEST(InstrumentProtocol, AFailedWriteEndsTheSequence)
{
    FakeLinkClock clock;
    ScriptedChannel channel(clock);
    channel.m_ports["COM1"] = kOpenOk;
    ASSERT_EQ(channel.Open("COM1"), kOpenOk);
    // Each failing Write waits kWriteTimeoutMs on the clock, so Now() shows how many were tried.
    channel.m_writesFail = true;
    EXPECT_FALSE(SendSequence(channel, clock, IdentifyRequest(Revision::New, 30)));
    // One bounded write, not seven, and none of the pauses.
    EXPECT_EQ(clock.Now(), kWriteTimeoutMs);
    EXPECT_TRUE(channel.m_sent.empty());
}

}  // namespace
}  // namespace sonara4
