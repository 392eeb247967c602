/*
 * Checks both the handbook window and the pages it shows. The window tests work on a copy of the
 * pages in a temporary folder: they open a page, follow a link by keyboard, hide and show the
 * window, and ask for a page that does not exist. The page tests read the HTML in the source tree
 * as text and look for broken references, pages absent from the contents and missing terms.
 */
#include "gui/dialogs/handbook_window.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <filesystem>
#include <vector>

#include "support/temp_dir.h"

namespace sonara4 {
namespace {

const QString kHandbookDir = QStringLiteral(SONARA4_FIXTURES_DIR "/../../res/Help_Sonara4");

// A working folder with the handbook pages, as the installer or the run script lays it out.
class HandbookTest : public ::testing::Test {
protected:
    HandbookTest()
    {
        std::filesystem::copy(kHandbookDir.toStdString(), dir.file("Help_Sonara4"),
                              std::filesystem::copy_options::recursive);
    }

    testing::TempDir dir;
};

TEST_F(HandbookTest, ShowsTheHomePageAndFollowsItsLinksFromTheKeyboard)
{
    // The page is named with a backslash, as a Windows path, and must be found on every platform
    // the test runs on.
    CManualeDlg handbook(dir.dir(), "Help_Sonara4\\HomeSA4.htm");
    EXPECT_EQ(handbook.windowTitle(), "Sonara4 Handbook");
    handbook.show();
    QTextBrowser* browser = handbook.Browser();
    EXPECT_EQ(QFileInfo(browser->source().toLocalFile()).fileName(), "HomeSA4.htm");
    EXPECT_TRUE(browser->toPlainText().contains("Sonara4 Handbook"));

    // Tab moves to the first link, Enter follows it.
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    // Which page the first link leads to is left open, so the contents of the home page can
    // change. It only has to be another page that exists as a file.
    const QString followed = browser->source().toLocalFile();
    EXPECT_NE(QFileInfo(followed).fileName(), "HomeSA4.htm");
    EXPECT_TRUE(QFileInfo(followed).isFile()) << followed.toStdString();

    // OK only hides the window: shown again, it shows the page last displayed.
    QTest::mouseClick(handbook.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(handbook.isVisible());
    handbook.show();
    EXPECT_EQ(browser->source().toLocalFile(), followed);
}

TEST_F(HandbookTest, MissingPageSaysWhichFileItLookedFor)
{
    CManualeDlg handbook(dir.dir(), "Help_Sonara4\\Missing.htm");
    // The page was asked for with a backslash but the message is expected with a forward slash, so
    // the name shown is the converted one.
    EXPECT_TRUE(handbook.Browser()->toPlainText().contains("Help_Sonara4/Missing.htm"));
}

TEST(HandbookPagesTest, EveryLocalLinkAndImageOfEveryPageExists)
{
    // The captured part ends before a '#', so href="graphs.htm#zoom" gives graphs.htm and
    // href="#top" gives an empty text. Only references in double quotes are matched.
    const QRegularExpression reference(QStringLiteral(R"((?:href|src)\s*=\s*"([^"#]*)(?:#[^"]*)?")"));
    int pages = 0;
    QDirIterator it(kHandbookDir, {QStringLiteral("*.htm")}, QDir::Files);
    while (it.hasNext()) {
        const QString page = it.next();
        ++pages;
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (auto m = reference.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.isEmpty() || target.contains(QLatin1Char(':'))) continue;  // anchors, mailto, http
            // A reference is resolved from the folder of the page it stands on, as a browser does,
            // not from the folder the test runs in.
            EXPECT_TRUE(QFileInfo(QFileInfo(page).dir(), target).isFile())
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
    // With a wrong folder the loop would find no page and check nothing; this count makes that a
    // failure.
    EXPECT_GE(pages, 2);
}

// A page that cannot be opened gives an empty text, which the callers turn into a failed check.
QString PageText(const QString& name)
{
    QFile file(kHandbookDir + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HandbookPagesTest, GraphsPrintingAndExportHaveTheirPagesInTheContents)
{
    const QString contents = PageText(QStringLiteral("SommarioSA4.htm"));
    // Every page is reachable from the contents.
    QDirIterator it(kHandbookDir, {QStringLiteral("*.htm")}, QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (name == QLatin1String("SommarioSA4.htm")) continue;
        // The closing quote is left out of the search, so a link to a place within the page, such
        // as one ending in "#zoom", counts as well.
        EXPECT_TRUE(contents.contains("href=\"" + name)) << name.toStdString();
    }
    // The pages name what a user looks for on them.
    const struct {
        const char* page;
        std::vector<const char*> terms;
    } pages[] = {
        {"graphs.htm", {"Zoom +", "Zoom -", "Home", "Points", "Properties", "Time axis", "hh:mm:ss", "elapsed"}},
        {"printing.htm", {"Printer setup...", "Print to file (PDF)", "Report Summary", "Print Graph Setting..."}},
        {"export.htm", {"Export to Excel", "30 000", "sonara4-cli export"}},
    };
    for (const auto& p : pages) {
        const QString text = PageText(QString::fromLatin1(p.page));
        // Stops at a page that is missing or empty, instead of reporting each of its terms as
        // absent.
        ASSERT_FALSE(text.isEmpty()) << p.page;
        for (const char* term : p.terms) EXPECT_TRUE(text.contains(QString::fromUtf8(term))) << p.page << ": " << term;
    }
}

}  // namespace
}  // namespace sonara4
