// Sessions opened from outside the Open dialog: a file dropped on the window, a file named on
// the command line, File > Recent sessions.
#include <QtCore/QProcess>
#include <QtWidgets/QMenu>

#include <fstream>

#include "app/recent_sessions.h"
#include "app/settings_files.h"
#include "data/dump_frame.h"
#include "data/session_file_commands.h"
#include "gui/main_frame_fixture.h"
#include "gui/recent_sessions_menu.h"

namespace sonara4 {
namespace {

using testing::MainFrameTest;
using testing::TempDir;
using testing::kMixed;

const std::string kHistory = std::string(SONARA4_FIXTURES_DIR) + "/samples/leq_history_two_blocks.sal";

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The text of a file with its line ends as "\n" (the settings writer ends lines the platform's way).
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    std::erase(text, '\r');
    return text;
}

struct OpenFromOutsideTest : MainFrameTest {
    void Drop(const std::string& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &drop);
    }
    std::string Title() const { return frame->windowTitle().toStdString(); }
    std::string Settings() const { return session.m_strWorkDir + kSettingsFileName; }
    // The entries of File > Recent sessions as the menu shows them: text and whether offered.
    std::vector<std::pair<QString, bool>> RecentEntries() const
    {
        frame->RecentMenu()->Rebuild();
        std::vector<std::pair<QString, bool>> entries;
        for (QAction* a : frame->RecentMenu()->actions())
            entries.emplace_back(a->isSeparator() ? QStringLiteral("-") : a->text(), a->isEnabled());
        return entries;
    }
};

TEST_F(OpenFromOutsideTest, ADropReplacesTheSessionOnlyWithASessionFile)
{
    Open();
    const std::string history = dir.file("history.sal");
    std::filesystem::copy_file(kHistory, history);
    const std::string notSession = dir.file("other_program.sal");
    WriteText(notSession, "SAL 2.0 layout of another program\n");
    const std::string text = dir.file("notes.txt");
    WriteText(text, "***** Arvicon Instrument : SL4410 ****\n");

    // A file Open would refuse says so, and the session loaded stays.
    const struct {
        std::string path;
        std::string message;
    } refused[] = {
        {notSession, "ERROR: Instrument type not found in selected file"},
        {text, "Wrong file name"},
        {dir.file("gone.sal"), "ERROR: Unable to open selected file."},
    };
    for (const auto& r : refused) {
        prompts.messages.clear();
        Drop(r.path);
        ASSERT_EQ(prompts.messages.size(), 1u) << r.path;
        EXPECT_EQ(prompts.messages[0].rfind(r.message, 0), 0u) << prompts.messages[0];
        EXPECT_EQ(Title(), "Sonara4 - SL4420  five_sections_mixed") << r.path;
        EXPECT_EQ(List()->topLevelItemCount(), 15) << r.path;
    }

    // A session opened from a file gives way without a question.
    prompts.messages.clear();
    Drop(history);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Title(), "Sonara4 - SL4410  history");
    EXPECT_EQ(frame->Document().SessionFile(), history);
    EXPECT_EQ(frame->Document().CurrentReport(), 1);
}

TEST_F(OpenFromOutsideTest, ADropOnAnUnsavedDownloadAsksTheUsualQuestionFirst)
{
    const std::string history = dir.file("history.sal");
    std::filesystem::copy_file(kHistory, history);
    const std::string download = dir.file(kSessionFileName);
    const struct {
        std::deque<bool> answers;  // save it?  (then the save dialog answers with savePath)
        std::string savePath;
        bool opened;
    } cases[] = {
        {{false}, "", true},                       // No: the download is let go
        {{true}, "", false},                       // Yes, then Cancel in the save dialog: nothing changes
        {{true}, dir.file("kept.sal"), true},      // Yes, saved: then the dropped file opens
    };
    for (const auto& c : cases) {
        std::filesystem::copy_file(kMixed, download, std::filesystem::copy_options::overwrite_existing);
        session.m_strModel = "SL4420";
        frame->Document().AdoptDownloadedFile(download);
        ASSERT_TRUE(frame->Document().UnsavedDownload());
        prompts.questions.clear();
        prompts.answers = c.answers;
        savePath = c.savePath;
        Drop(history);
        EXPECT_EQ(prompts.questions, std::vector<std::string>{kSaveBeforeNewSessionQuestion});
        EXPECT_EQ(frame->Document().SessionFile(), c.opened ? history : download) << c.savePath;
        if (!c.savePath.empty()) {
            EXPECT_EQ(ReadText(c.savePath), ReadText(kMixed));
        }
        frame->Document().Clear();
    }
}

TEST_F(OpenFromOutsideTest, OnTheCommandLineAFileThatIsNoSessionSaysSoAndLoadsNothing)
{
    const std::string notSession = dir.file("other_program.sal");
    WriteText(notSession, "SAL 2.0 layout of another program\n");
    EXPECT_FALSE(frame->OpenSessionFrom(notSession));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"ERROR: Instrument type not found in selected file"});
    EXPECT_FALSE(frame->Document().HasData());
    EXPECT_EQ(Title(), "Sonara4 ");
    EXPECT_TRUE(ReadRecentSessions(Settings()).empty());
}

// The desktop program started as the file manager starts it: Sonara4_N FILE (here a path
// relative to the folder it starts in) opens FILE; the recent list in the working folder's
// settings shows that the Open went through.
TEST(SonaraCommandLine, TheProgramOpensTheFileItIsGiven)
{
    TempDir work;
    for (const char* name : {"Sonara4.ini", "port.ini"})
        std::filesystem::copy_file(std::string(SONARA4_RES_DIR) + "/" + name, work.file(name));
    std::filesystem::create_directory(work.file("sessions"));
    std::filesystem::copy_file(kHistory, work.file("sessions/site visit.sal"));

    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(work.dir()));
    program.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SONARA4_N_PATH),
                  {QStringLiteral("--quit-after-first-paint"), QStringLiteral("sessions/site visit.sal")});
    ASSERT_TRUE(program.waitForFinished(60000)) << program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    const std::string settings = ReadText(work.file("Sonara4.ini"));
    EXPECT_EQ(ReadRecentSessions(work.file("Sonara4.ini")),
              std::vector<std::string>{std::filesystem::path(work.file("sessions/site visit.sal")).lexically_normal().string()});
    // The installed settings stay as they were, before the list.
    EXPECT_EQ(settings.rfind(ReadText(std::string(SONARA4_RES_DIR) + "/Sonara4.ini"), 0), 0u) << settings;
}

TEST_F(OpenFromOutsideTest, RecentSessionsListsOpenedAndSavedFilesAndGreysMissingOnes)
{
    WriteText(Settings(), "[Sonara4]\nHANDBOOK = Help_Sonara4/HomeSA4.htm\nEXPORT_FOLDER=/data\n");
    EXPECT_EQ(RecentEntries(), (std::vector<std::pair<QString, bool>>{{"Clear list", false}}));

    Open();
    savePath = dir.file("copy & more.sal");
    Trigger(ID_FILE_SAVE_AS);
    const QString opened = QString::fromStdString(dir.file("five_sections_mixed.sal"));
    const QString saved = QString::fromStdString(savePath);
    EXPECT_EQ(RecentEntries(), (std::vector<std::pair<QString, bool>>{
                                   {"&1  " + QString(saved).replace("&", "&&"), true},
                                   {"&2  " + opened, true},
                                   {"-", true},
                                   {"Clear list", true}}));

    // A file gone stays in the list, grey, with its path; the other one opens from the list.
    std::filesystem::remove(savePath);
    const auto entries = RecentEntries();
    EXPECT_FALSE(entries[0].second);
    EXPECT_TRUE(entries[0].first.contains(saved.section('/', -1).replace("&", "&&")));
    frame->RecentMenu()->actions()[1]->trigger();
    EXPECT_EQ(frame->Document().SessionFile(), opened.toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadRecentSessions(Settings()).front() == opened.toStdString(); }));

    // Clear list empties it and keeps every other line of the settings file.
    frame->RecentMenu()->actions().back()->trigger();
    EXPECT_TRUE(ReadRecentSessions(Settings()).empty());
    EXPECT_EQ(ReadText(Settings()), "[Sonara4]\nHANDBOOK = Help_Sonara4/HomeSA4.htm\nEXPORT_FOLDER=/data\n");

    // The File menu holds the list just before Exit.
    QMenu* file = frame->menuBar()->actions().front()->menu();
    const QList<QAction*> items = file->actions();
    const qsizetype exit = items.indexOf(frame->Action(ID_APP_EXIT));
    ASSERT_GE(exit, 2);
    EXPECT_EQ(items[exit - 2]->menu(), frame->RecentMenu());
}

TEST_F(OpenFromOutsideTest, OpenNotesItsSessionOnceTheRowsArePaintedAndBeforeAnyLaterNote)
{
    const std::string opened = dir.file("five_sections_mixed.sal");
    // The settings file is forced to disk after the rows show, not while the user waits for them.
    Open();
    EXPECT_TRUE(ReadRecentSessions(Settings()).empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadRecentSessions(Settings()) == std::vector<std::string>{opened}; }));

    // Save as at once after Open, before anything is painted: the opened session is noted
    // first, so the saved copy still heads the list.
    Trigger(ID_FILE_CLOSE);
    Open();
    savePath = dir.file("copy.sal");
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadRecentSessions(Settings()), (std::vector<std::string>{savePath, opened}));
    QApplication::processEvents();
    EXPECT_EQ(ReadRecentSessions(Settings()), (std::vector<std::string>{savePath, opened}));
}

}  // namespace
}  // namespace sonara4
