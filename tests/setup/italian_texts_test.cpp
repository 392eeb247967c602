// The Italian texts of the installation and of the uninstaller write accented letters as letters ("è", "già"),
// never as a vowel followed by an apostrophe ("e'", "gia'").
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "setup/setup_texts.h"
#include "uninstall/uninstall_texts.h"

namespace sonara4 {
namespace {

// A vowel, an apostrophe, and then no letter: an accent written the typewriter's way.
// "l'etichetta" or "dell' eseguibile" (an elided article) do not match.
bool HasApostropheAccent(const std::string& text)
{
    static const std::regex accent("[aeiouAEIOU]'([^A-Za-z]|$)");
    return std::regex_search(text, accent);
}

TEST(ItalianTexts, AccentsAreLettersNotApostrophes)
{
    EXPECT_TRUE(HasApostropheAccent("non e' stato"));  // the check finds what it looks for
    EXPECT_FALSE(HasApostropheAccent("l'etichetta, dell' eseguibile"));

    const SetupTexts& t = TextsFor(SetupLanguage::Italian);
    const std::vector<const char*> wizard = {
        t.caption, t.back, t.next, t.cancel, t.accept, t.decline, t.revisionTitle, t.oldRevision, t.newRevision,
        t.revisionInstruction, t.folderText, t.browse, t.copyingPrefix, t.overwriteQuestion, t.finish,
        t.shortcutQuestion, t.shortcutCheck, t.missingLibraries, t.programComment, t.uninstallerComment,
        t.missingOnMedium, t.noHome};
    const UninstallTexts& u = UninstallTextsFor(SetupLanguage::Italian);
    const std::vector<const char*> uninstaller = {
        u.caption, u.question, u.ok, u.cancel, u.complete, u.removeManually, u.notComplete, u.notListed,
        u.staysForRerun, u.listNotFound, u.listTooLarge, u.nothingRemoved, u.skippedLines, u.line, u.lines, u.more};
    for (const auto* texts : {&wizard, &uninstaller})
        for (const char* text : *texts) EXPECT_FALSE(HasApostropheAccent(text)) << text;
    EXPECT_NE(std::string(t.overwriteQuestion).find("già"), std::string::npos);

    for (const char* name : {"Welcome.txt", "License.txt"}) {
        std::ifstream file(std::string(SONARA4_RES_DIR) + "/setup/ITA/" + name);
        ASSERT_TRUE(file) << name;
        std::string line;
        for (int number = 1; std::getline(file, line); ++number)
            EXPECT_FALSE(HasApostropheAccent(line)) << name << ":" << number << ": " << line;
    }
}

}  // namespace
}  // namespace sonara4
