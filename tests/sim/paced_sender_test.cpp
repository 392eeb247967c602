/*
 * Checks that PacedSender hands out queued bytes no faster than its rate. The tests pass made-up
 * times, so nothing here sleeps. Each step asks Allowance for the slice that may go out at a given
 * time, then tells Consume how much of it was sent, and Consume returns the names of the items
 * this completed.
 */
#include "sim/paced_sender.h"

#include <gtest/gtest.h>

#include <string>

namespace sonara4::sim {
namespace {

using Clock = PacedSender::Clock;
using std::chrono::milliseconds;

TEST(PacedSender, ReleasesBytesAtTheRateAndReportsCompleteItems)
{
    const Clock::time_point t0{};
    PacedSender sender(1000.0);
    sender.Enqueue("answer", std::string(15, 'a'), t0);
    sender.Enqueue("dump", std::string(100, 'd'), t0);
    EXPECT_TRUE(sender.Allowance(t0).empty());
    const auto first = sender.Allowance(t0 + milliseconds(10));
    EXPECT_EQ(first, std::string(10, 'a'));
    EXPECT_TRUE(sender.Consume(first.size()).empty());
    const auto second = sender.Allowance(t0 + milliseconds(20));
    // Ten more milliseconds allow ten bytes: the last 5 of the 15 in "answer" and the first 5 of
    // "dump", so one slice may span two items.
    EXPECT_EQ(second, "aaaaaddddd");
    EXPECT_EQ(sender.Consume(second.size()), std::vector<std::string>{"answer"});

    // A host that stops reading for a second does not get the whole second's worth at once.
    const auto burst = sender.Allowance(t0 + milliseconds(1020));
    // A full second would be worth 1000 bytes; the expected 30 are only 30 ms at this rate.
    EXPECT_EQ(burst.size(), 30u);
    EXPECT_TRUE(sender.Consume(burst.size()).empty());
    std::size_t rest = 0;
    Clock::time_point t = t0 + milliseconds(1020);
    std::vector<std::string> done;
    while (sender.Busy()) {
        t += milliseconds(10);
        const auto slice = sender.Allowance(t);
        EXPECT_LE(slice.size(), 10u);
        rest += slice.size();
        done = sender.Consume(slice.size());
    }
    // Of the 100 bytes in "dump", 5 went in the second slice and 30 in the burst, which leaves 65.
    EXPECT_EQ(rest, 65u);
    EXPECT_EQ(done, std::vector<std::string>{"dump"});
}

TEST(PacedSender, SlowLineAccumulatesFractionsOfBytes)
{
    // 300 bits per second with 11 bits a byte: 27.3 bytes per second, under one per slice.
    PacedSender sender(300.0 / 11.0);
    Clock::time_point t{};
    sender.Enqueue("dump", std::string(1000, 'x'), t);
    std::size_t sent = 0;
    for (int i = 0; i < 200; ++i) {
        t += milliseconds(10);
        const auto slice = sender.Allowance(t);
        sent += slice.size();
        sender.Consume(slice.size());
    }
    // 200 steps of 10 ms make 2 seconds, worth about 54.5 bytes. Each step earns only 0.27 bytes,
    // so a sender that dropped fractions would send nothing.
    EXPECT_GE(sent, 53u);
    EXPECT_LE(sent, 55u);
}

TEST(PacedSender, StopDropsWhatWaits)
{
    PacedSender sender(1000.0);
    const Clock::time_point t0{};
    sender.Enqueue("dump", std::string(100, 'd'), t0);
    sender.Consume(sender.Allowance(t0 + milliseconds(10)).size());
    sender.Stop();
    EXPECT_FALSE(sender.Busy());
    EXPECT_TRUE(sender.Allowance(t0 + milliseconds(100)).empty());
}

}  // namespace
}  // namespace sonara4::sim
