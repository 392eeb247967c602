/*
 * Checks how the interface language is chosen and how the choice is kept in Sonara4.ini. The
 * choice takes the first answer present among user, installer and locale, and an absent one is a
 * nullopt. The setting is then read and rewritten in a file that also holds other lines, which
 * must survive.
 */
#include "app/display_language.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::TempDir;

TEST(DisplayLanguage, TheUserBeatsTheInstallerWhoBeatsTheLocale)
{
    constexpr auto it = UiLanguage::Italian;
    constexpr auto en = UiLanguage::English;
    EXPECT_EQ(ChooseLanguage(en, it, "it_IT.UTF-8"), en);
    EXPECT_EQ(ChooseLanguage(it, en, "C"), it);
    EXPECT_EQ(ChooseLanguage(std::nullopt, it, "en_GB.UTF-8"), it);
    EXPECT_EQ(ChooseLanguage(std::nullopt, en, "it_IT.UTF-8"), en);
    EXPECT_EQ(ChooseLanguage(std::nullopt, std::nullopt, "it_IT.UTF-8"), it);

    struct Case {
        const char* locale;
        UiLanguage expected;
    };
    // Only a whole language part counts: "it" must end the name or be followed by "_" or "@", so
    // "ita" and "i" fall back to English.
    for (const Case& c : {Case{"it_IT.UTF-8", it}, {"it_CH", it}, {"it", it}, {"it@euro", it}, {"", en}, {"C", en},
                          {"C.UTF-8", en}, {"en_US.UTF-8", en}, {"ita", en}, {"i", en}})
        EXPECT_EQ(LanguageOfLocale(c.locale), c.expected) << c.locale;
}

TEST(DisplayLanguage, TheChoiceIsALineOfSonara4IniBesideTheOthers)
{
    TempDir dir;
    const std::string ini = dir.file("Sonara4.ini");
    EXPECT_EQ(ReadLanguageSetting(ini), std::nullopt);  // no file
    std::ofstream(ini) << "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nLANGUAGE=DEU\r\nRECENT_SESSION=/a.sal\r\n";
    EXPECT_EQ(ReadLanguageSetting(ini), std::nullopt);  // a language this program does not speak

    ASSERT_TRUE(WriteLanguageSetting(ini, UiLanguage::Italian));
    EXPECT_EQ(ReadLanguageSetting(ini), UiLanguage::Italian);
    // The second write must replace the line of the first, so the final text holds one LANGUAGE
    // line, in its old place.
    ASSERT_TRUE(WriteLanguageSetting(ini, UiLanguage::English));
    EXPECT_EQ(ReadLanguageSetting(ini), UiLanguage::English);
    std::ifstream in(ini, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // Dropping the carriage returns keeps the comparison independent of the line ends the writer
    // chose.
    std::erase(text, '\r');
    EXPECT_EQ(text, "HANDBOOK = Help_Sonara4\\HomeSA4.htm\nLANGUAGE=ENG\nRECENT_SESSION=/a.sal\n");
}

}  // namespace
}  // namespace sonara4
