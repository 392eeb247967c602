/*
 * Checks the filling of numbered placeholders and the lookup of interface texts through a
 * translator function. UiText hands the translator a context and a text, and gives the text itself
 * when no translator is set or the answer is empty. The translator outlasts the call that sets it,
 * so a test that sets one has to take it off again.
 */
#include "base/translatable_text.h"

#include <gtest/gtest.h>

namespace sonara4 {
namespace {

TEST(FillArgs, ReplacesNumberedPlaceholdersAndLeavesOtherPercentSigns)
{
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"The received data has been saved in %1.", {"/tmp/a b.sal"}, "The received data has been saved in /tmp/a b.sal."},
        {"%2 before %1, %1 again", {"one", "two"}, "two before one, one again"},
        {"50% of %1 and %3", {"x"}, "50% of x and %3"},  // no third argument: stays
        {"ends with %", {"x"}, "ends with %"},
        {"%1 and %2", {"%2", "x"}, "%2 and x"},  // an argument is not read again
    };
    for (const Case& c : cases) EXPECT_EQ(FillArgs(c.pattern, c.args), c.expected) << c.pattern;
}

// Translates a single pair of context and text; the empty string for others stands for no
// translation.
std::string Shouting(const char* context, const char* text)
{
    return std::string(context) == "Message" && std::string(text) == "Dump Complete" ? "SCARICAMENTO COMPLETATO" : "";
}

TEST(UiText, IsTheTextItselfUntilATranslatorSpeaksAndAgainAfter)
{
    EXPECT_EQ(UiText("Message", "Dump Complete"), "Dump Complete");
    SetUiTextTranslator(&Shouting);
    EXPECT_EQ(UiText("Message", "Dump Complete"), "SCARICAMENTO COMPLETATO");
    EXPECT_EQ(UiText("Command", "Dump Complete"), "Dump Complete");  // another context: no translation
    // Without this the translator would stay set for later tests in the same process.
    SetUiTextTranslator(nullptr);
    EXPECT_EQ(UiText("Message", "Dump Complete"), "Dump Complete");
}

}  // namespace
}  // namespace sonara4
