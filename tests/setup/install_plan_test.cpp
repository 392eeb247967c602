/*
 * Checks the installation plan as data: which steps it holds, in which order, and which paths they
 * name. Choice builds the input, MakeInstallPlan turns it into steps, and CopyRows reduces the
 * copy steps to relative paths that can be compared with a table. The tests create none of the
 * folders they name and run no step.
 */
#include "setup/install_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sonara4 {
namespace {

namespace fs = std::filesystem;

// The fourth folder of the user, the one for file type packages, stays empty, and the expected
// copies below accordingly hold no row for the session file type.
InstallChoice Choice(Revision revision, SetupLanguage language)
{
    InstallChoice c;
    c.revision = revision;
    c.language = language;
    c.sourceFolder = "/media/cd";
    c.baseFolder = DefaultBaseFolder("/home/ann");
    c.user = {"/home/ann", "/home/ann/.local/share/applications", "/home/ann/Scrivania", {}};
    return c;
}

// One copy step in comparable form. The defaulted comparison covers all members, so a changed
// failure rule or message fails a test just as a changed path does.
struct CopyRowText {
    std::string from;  // below the medium
    std::string to;    // below the install folder
    OnFailure onFailure;
    bool recordOnlyOnSuccess;
    std::string message;
    bool keepUserFile = false;

    bool operator==(const CopyRowText&) const = default;
};

// Keeps the order of the plan, so comparing the result also checks the order of the copies.
// lexically_relative works on the text of the paths alone; a medium other than the plan's source
// folder would give rows that climb out with "..".
std::vector<CopyRowText> CopyRows(const InstallPlan& plan, const fs::path& medium)
{
    std::vector<CopyRowText> rows;
    for (const InstallStep& s : plan.steps)
        if (s.kind == StepKind::Copy)
            rows.push_back({s.source.lexically_relative(medium).string(),
                            s.destination.lexically_relative(plan.folder).string(), s.onFailure,
                            s.recordOnlyOnSuccess, s.text, s.keepUserFile});
    return rows;
}

TEST(InstallPlan, CopiesEveryFileOfTheMediumInOrderWithItsFailureRule)
{
    namespace m = setup_message;
    // The names in the second argument are further handbook files. They follow the five fixed
    // pages in the order given, and a failure to copy one of them neither stops the installation
    // nor has a message.
    const InstallPlan plan = MakeInstallPlan(Choice(Revision::Old, SetupLanguage::English),
                                             {"connect.htm", "Images/Image001.jpg", "Images/Image002.jpg"});
    const auto go = OnFailure::GoOn;
    const auto stay = OnFailure::StayOnPage;
    const auto end = OnFailure::EndInstaller;
    // Revision and language are part of the source path only:
    // data/OldRev/ENG/Help_Sonara4/TopSA4.htm lands in Help_Sonara4/TopSA4.htm, so the installed
    // tree looks the same for each choice.
    const std::string hb = "data/OldRev/ENG/Help_Sonara4/";
    const std::vector<CopyRowText> expected = {
        // What the installed programs need stops the installation when it cannot be copied;
        // the settings files a user already has are kept.
        {"data/UnInstall_Sonara4", "UnInstall_Sonara4", end, false, m::kUninstallerFailed},
        {"data/ENG/License.txt", "License.txt", end, false, m::kLicenceCopyFailed},
        {"data/OldRev/Sonara4", "Sonara4", end, false, m::kProgramCopyFailed},
        {"data/Sonara4.ini", "Sonara4.ini", end, false, m::kSettingsCopyFailed, true},
        {"data/port.ini", "port.ini", end, false, m::kPortCopyFailed, true},
        {"data/sonara4.svg", "sonara4.svg", go, false, ""},
        {"data/css_style.css", "Help_Sonara4/css_style.css", go, false, m::kSupportCopyFailed},
        {hb + "HomeSA4.htm", "Help_Sonara4/HomeSA4.htm", stay, true, m::kHelpCopyFailed},
        {hb + "MainSA4.htm", "Help_Sonara4/MainSA4.htm", stay, true, m::kHelpCopyFailed},
        {hb + "SommarioSA4.htm", "Help_Sonara4/SommarioSA4.htm", stay, true, m::kHelpCopyFailed},
        {hb + "TopSA4.htm", "Help_Sonara4/TopSA4.htm", stay, true, m::kHelpCopyFailed},
        {hb + "Titolo_SommarioSA4.htm", "Help_Sonara4/Titolo_SommarioSA4.htm", stay, true, m::kHelpCopyFailed},
        {hb + "connect.htm", "Help_Sonara4/connect.htm", go, false, ""},
        {hb + "Images/Image001.jpg", "Help_Sonara4/Images/Image001.jpg", go, false, ""},
        {hb + "Images/Image002.jpg", "Help_Sonara4/Images/Image002.jpg", go, false, ""},
    };
    EXPECT_EQ(CopyRows(plan, "/media/cd"), expected);
}

TEST(InstallPlan, FolderListAndEntriesFollowRevisionAndUser)
{
    struct Row {
        Revision revision;
        SetupLanguage language;
        const char* folder;
        const char* program;
        const char* handbookSource;
        const char* programEntry;
        const char* uninstallerEntry;
        const char* desktopEntry;
    };
    // The revision gives the install folder a capital suffix and the entry files a small one:
    // Sonara4_O, but Sonara4_o.desktop. The program is taken from the revision's folder, the
    // handbook from the language folder below it.
    const Row rows[] = {
        {Revision::Old, SetupLanguage::Italian, "/home/ann/Sonara4_O", "/media/cd/data/OldRev/Sonara4",
         "/media/cd/data/OldRev/ITA/Help_Sonara4", "/home/ann/.local/share/applications/Arvicon/Sonara4_o.desktop",
         "/home/ann/.local/share/applications/Arvicon/UnInstall_Sonara4_o.desktop",
         "/home/ann/Scrivania/Sonara4_o.desktop"},
        {Revision::New, SetupLanguage::English, "/home/ann/Sonara4_N", "/media/cd/data/NewRev/Sonara4",
         "/media/cd/data/NewRev/ENG/Help_Sonara4", "/home/ann/.local/share/applications/Arvicon/Sonara4_n.desktop",
         "/home/ann/.local/share/applications/Arvicon/UnInstall_Sonara4_n.desktop",
         "/home/ann/Scrivania/Sonara4_n.desktop"},
    };
    for (const Row& r : rows) {
        const InstallChoice choice = Choice(r.revision, r.language);
        const InstallPlan plan = MakeInstallPlan(choice, {});
        EXPECT_EQ(plan.folder, r.folder);
        EXPECT_EQ(plan.listFile, fs::path(r.folder) / "UnInstall_Sonara4.txt");
        EXPECT_EQ(SourceHandbookFolder(choice), r.handbookSource);
        EXPECT_EQ(plan.entries.programEntry, r.programEntry);
        EXPECT_EQ(plan.entries.uninstallerEntry, r.uninstallerEntry);
        EXPECT_EQ(plan.entries.desktopEntry, r.desktopEntry);
        // Source and destination have to match in the same step; two steps that each match by half
        // do not count.
        bool programFound = false;
        for (const InstallStep& s : plan.steps)
            programFound |= s.kind == StepKind::Copy && s.source == r.program && s.destination == plan.folder / "Sonara4";
        EXPECT_TRUE(programFound) << r.folder;
    }
}

TEST(InstallPlan, SuffixIsAddedToTheChosenFolderOnce)
{
    EXPECT_EQ(InstallFolderFor("/home/ann/Sonara4", Revision::Old), "/home/ann/Sonara4_O");
    // The closing slash has to go before the suffix is added, or the result would be a folder _N
    // inside Sonara4.
    EXPECT_EQ(InstallFolderFor("/home/ann/Sonara4/", Revision::New), "/home/ann/Sonara4_N");
    EXPECT_EQ(InstallFolderFor("/data/my tools/Meter", Revision::New), "/data/my tools/Meter_N");
}

TEST(InstallPlan, ProgressReachesTheEndAndStatusesComeBeforeTheirCopies)
{
    const InstallPlan plan = MakeInstallPlan(Choice(Revision::New, SetupLanguage::Italian), {});
    // The sum has to be 10 with no further handbook files given, so the bar does not depend on
    // them to reach its end.
    int steps = 0;
    std::vector<std::string> statuses;
    for (const InstallStep& s : plan.steps) {
        if (s.kind == StepKind::Progress) steps += s.value;
        if (s.kind == StepKind::Status) statuses.push_back(s.text);
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(statuses, (std::vector<std::string>{" License.Txt", " Sonara4", " Sonara4.ini", " port.ini", " Qt",
                                                   " Help SONARA4.htm"}));
    // The list is opened before anything is copied, and the entries come last.
    auto kindAt = [&](std::size_t i) { return plan.steps.at(i).kind; };
    // at() throws past the end, so a plan without a copy step fails the test instead of looping
    // on. The same holds for firstCopy - 1 when the first step is a copy: the index wraps round
    // and is out of range.
    std::size_t firstCopy = 0;
    while (kindAt(firstCopy) != StepKind::Copy) ++firstCopy;
    EXPECT_EQ(kindAt(firstCopy - 1), StepKind::OpenList);
    // Three steps follow the menu entries. A step added or taken away behind them shifts this
    // index.
    EXPECT_EQ(plan.steps[plan.steps.size() - 4].kind, StepKind::MenuEntries);
}

}  // namespace
}  // namespace sonara4
