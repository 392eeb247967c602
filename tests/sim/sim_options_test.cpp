/*
 * Checks ParseSimOptions, whose result carries either the options or an error text. The first test
 * reads the defaults from an empty list, then parses values written both as "--name value" and as
 * "--name=value", and goes through the modes. The second passes lists that must be refused with a
 * message. The lists start at the first option, without a program name.
 */
#include "sim/sim_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sonara4::sim {
namespace {

TEST(SimOptions, DefaultsAndEveryOptionInBothSpellings)
{
    const auto defaults = ParseSimOptions({});
    // Stops the test here on failure, since the lines below dereference the optional.
    ASSERT_TRUE(defaults.options) << defaults.error;
    EXPECT_EQ(defaults.options->model, "SL4420");
    EXPECT_EQ(defaults.options->revision, Revision::New);
    EXPECT_EQ(defaults.options->baud, 19200);
    EXPECT_EQ(defaults.options->firmware, "2.04");
    EXPECT_EQ(defaults.options->mode, SimMode::Normal);
    // Left unset rather than zero, so that no automatic start differs from a start after 0 ms.
    EXPECT_FALSE(defaults.options->autoDumpAfterMs);

    const auto parsed = ParseSimOptions({"--model", "SL4410", "--revision=old", "--baud", "9600", "--link", "/tmp/x",
                                         "--dump=d.txt", "--sections", "7", "--history-length", "0", "--seed", "42",
                                         "--firmware", "3.1 beta", "--mode", "drop-after:500",
                                         "--auto-dump-after=250", "--log", "sim.log"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const SimOptions& o = *parsed.options;
    EXPECT_EQ(o.model, "SL4410");
    EXPECT_EQ(o.revision, Revision::Old);
    EXPECT_EQ(o.baud, 9600);
    EXPECT_EQ(o.linkPath, "/tmp/x");
    EXPECT_EQ(o.dumpFile, "d.txt");
    EXPECT_EQ(o.sections, 7);
    // Zero is a valid length, not a sign of a missing value.
    EXPECT_EQ(o.historyLength, 0);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.firmware, "3.1 beta");
    EXPECT_EQ(o.mode, SimMode::DropAfter);
    // The text "drop-after:500" carries two values: the mode before the colon and the byte count
    // after it.
    EXPECT_EQ(o.dropAfterBytes, 500);
    EXPECT_EQ(o.autoDumpAfterMs, 250);
    EXPECT_EQ(o.logFile, "sim.log");

    for (const auto& [text, mode] : std::vector<std::pair<std::string, SimMode>>{
             {"silent", SimMode::Silent}, {"garbage", SimMode::Garbage}, {"one-byte", SimMode::OneByte}}) {
        const auto m = ParseSimOptions({"--mode", text});
        ASSERT_TRUE(m.options) << text;
        EXPECT_EQ(m.options->mode, mode) << text;
    }
    const auto stall = ParseSimOptions({"--mode", "stall-after:1234"});
    ASSERT_TRUE(stall.options) << stall.error;
    EXPECT_EQ(stall.options->mode, SimMode::StallAfter);
    // The stall mode keeps its byte count in the same field as the drop mode, so the mode decides
    // what the number means.
    EXPECT_EQ(stall.options->dropAfterBytes, 1234);
    EXPECT_TRUE(ParseSimOptions({"--help"}).options->help);
}

TEST(SimOptions, RejectsBadValuesWithAMessage)
{
    // "96OO" is written with letters O, so digits followed by other text must not pass as 96.
    // 14400 is a proper number but not an accepted speed, and "--auto-dump-after" stands last with
    // no value to take.
    const std::vector<std::vector<std::string>> bad = {
        {"--model", "SL4430"},  {"--revision", "mid"},     {"--baud", "14400"},       {"--baud", "96OO"},
        {"--sections", "-1"},   {"--mode", "loud"},        {"--mode", "drop-after:"}, {"--mode", "drop-after:x"},
        {"--mode", "stall-after:-5"}, {"--auto-dump-after"},  {"--seed", "1.5"},          {"--bogus", "1"},          {"stray"},
    };
    for (const auto& args : bad) {
        const auto result = ParseSimOptions(args);
        // The option's name labels a failure, so every list here needs at least one element.
        EXPECT_FALSE(result.options) << args[0];
        EXPECT_FALSE(result.error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace sonara4::sim
