/*
 * Drives SetLimitForm without a window by setting m_fields, as typing and ticking would, and then
 * calling the method for the event. The form works directly on the two vectors it is given, with
 * one entry per channel, so the tests read the results there. Typed texts reach the vectors when
 * the channel changes or on Accept, whereas unticking a box reaches them already in CheckChanged.
 * Problem returns a message about the fields, empty when nothing is wrong.
 */
#include "ui/limits_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sonara4 {
namespace {

// Two channels, so that switching can be seen (the instruments have one).
struct SetLimitFormTest : ::testing::Test {
    std::vector<std::string> lower{"", "40"};
    std::vector<std::string> upper{"85.5", ""};
};

TEST_F(SetLimitFormTest, OpeningLoadsChannelZero)
{
    SetLimitForm form(lower, upper);
    EXPECT_EQ(form.Channel(), 0);
    EXPECT_EQ(form.ChannelCount(), 2);
    // The order is upper tick, upper text, lower tick, lower text. A box starts ticked when the
    // stored text is not empty.
    EXPECT_EQ(form.m_fields, (LimitFields{true, "85.5", false, ""}));
}

TEST_F(SetLimitFormTest, SwitchingChannelsKeepsTheTickedTextsOfTheChannelLeft)
{
    SetLimitForm form(lower, upper);
    form.m_fields.upperText = "90";
    form.m_fields.lowerChecked = true;
    form.m_fields.lowerText = "abc";  // any text is stored
    form.SelectChannel(1);
    EXPECT_EQ(upper[0], "90");
    EXPECT_EQ(lower[0], "abc");
    EXPECT_EQ(form.m_fields, (LimitFields{false, "", true, "40"}));

    // An unticked box stores nothing for the channel left: its text is dropped.
    form.m_fields.upperText = "typed but unticked";
    // Going back to channel 0 stores channel 1 first and then loads the texts saved by the earlier
    // switch.
    form.SelectChannel(0);
    EXPECT_EQ(upper[1], "");
    EXPECT_EQ(form.m_fields, (LimitFields{true, "90", true, "abc"}));
}

TEST_F(SetLimitFormTest, UntickingEmptiesAtOnceAndCancelKeepsIt)
{
    {
        SetLimitForm form(lower, upper);
        form.m_fields.upperChecked = false;
        form.CheckChanged();
        // Dialog cancelled here: no Accept.
    }
    // upper[0] was "85.5" and is already empty although Accept never ran.
    EXPECT_EQ(upper, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(lower, (std::vector<std::string>{"", "40"}));
}

TEST_F(SetLimitFormTest, TickingAloneStoresNothingUntilOk)
{
    SetLimitForm form(lower, upper);
    form.m_fields.lowerChecked = true;
    form.CheckChanged();
    form.m_fields.lowerText = "30";
    EXPECT_EQ(lower[0], "");
    form.Accept();
    EXPECT_EQ(lower[0], "30");
    EXPECT_EQ(upper[0], "85.5");
}

TEST_F(SetLimitFormTest, OkEmptiesAnUntickedLimitOfTheSelectedChannel)
{
    SetLimitForm form(lower, upper);
    form.SelectChannel(1);
    form.m_fields.lowerChecked = false;
    form.m_fields.upperChecked = true;
    form.m_fields.upperText = "100";
    form.Accept();
    EXPECT_EQ(lower, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(upper, (std::vector<std::string>{"85.5", "100"}));
}

TEST(SetLimitFormNoChannelTest, WithoutChannelsNothingIsStored)
{
    std::vector<std::string> lower, upper;
    SetLimitForm form(lower, upper);
    form.m_fields = {true, "1", true, "2"};
    form.CheckChanged();
    // Channel 0 does not exist here, so neither the switch nor Accept may index the empty vectors.
    form.SelectChannel(0);
    form.Accept();
    EXPECT_TRUE(lower.empty());
    EXPECT_TRUE(upper.empty());
}

TEST(SetLimitForm, ProblemSaysWhatIsWrongWithTheTickedLimits)
{
    // A number may have blanks before it and text after it, as in " 80 dB", but a text that does
    // not start with a number is refused.
    const struct {
        bool upperOn;
        const char* upper;
        bool lowerOn;
        const char* lower;
        std::string problem;
    } cases[] = {
        {true, "80", true, "60", ""},
        {true, " 80 dB", false, "", ""},
        {true, "-5.5", true, "-10", ""},
        {false, "abc", true, "60", ""},  // an unticked limit is not stored, so not checked
        {true, "abc", false, "", "The upper limit \"abc\" is not a number."},
        {true, "", false, "", "The upper limit \"\" is not a number."},
        {false, "", true, "dB", "The lower limit \"dB\" is not a number."},
        {true, "55", true, "66", "The upper limit (55) must be above the lower limit (66)."},
        {true, "60", true, "60", "The upper limit (60) must be above the lower limit (60)."},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lower(1), upper(1);
        SetLimitForm form(lower, upper);
        // Set after the constructor, which loads the fields from the vectors.
        form.m_fields = {c.upperOn, c.upper, c.lowerOn, c.lower};
        EXPECT_EQ(form.Problem(), c.problem) << c.upper << " / " << c.lower;
    }
}

}  // namespace
}  // namespace sonara4
