/*
 * Exercises a session document on real files in a temporary folder: opening, adopting a download,
 * switching reports, saving, commenting and clearing. A recorder registered as observer notes each
 * change notice together with what the document held at that moment, so the tests can tell that
 * data was in place before the views heard of it. Messages to the user land in recorded prompts.
 * Session, document, prompts and recorder are shared by the steps of one test, so many steps build
 * on the state the previous one left.
 */
#include "app/session_document.h"
#include "data/marks_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/comments_store.h"
#include "data/dump_frame.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

// Holds five reports. Tests that write to a session work on a copy in the temporary folder; those
// that only read use it in place.
const std::string kFive = SONARA4_FIXTURES_DIR "/samples/five_sections_mixed.sal";

// Records what the document told, in order, with what it held at that moment.
struct Recorder : IDocumentObserver {
    // The document is held by reference, so each notice reads its live state and not that of
    // registration time.
    explicit Recorder(const SessionDocument& d) : doc(d) {}
    void OnDocumentChanged(unsigned changes) override
    {
        // The four lists grow together, one entry per notice, so equal indexes describe the same
        // moment.
        told.push_back(changes);
        reportShown.push_back(doc.CurrentReport());
        reportsListed.push_back(doc.ReportCount());
        headerRows.push_back(doc.ShownReport().headerRows.size());
    }
    void Forget()
    {
        // Clears all four lists at once to keep their indexes matched. Tests that look only at the
        // change flags clear told alone.
        told.clear();
        reportShown.clear();
        reportsListed.clear();
        headerRows.clear();
    }
    const SessionDocument& doc;
    std::vector<unsigned> told;
    std::vector<int> reportShown;
    std::vector<int> reportsListed;
    std::vector<size_t> headerRows;  // of the report shown
};

struct SessionDocumentTest : ::testing::Test {
    SessionDocumentTest()
    {
        // Points the session at the temporary folder, away from any real working folder.
        session.m_strWorkDir = dir.dir();
        document.AddObserver(&recorder);
    }
    // The order of these members matters: the document is built from session and prompts, and the
    // recorder from the document, so each must be declared after what it uses. The folder comes
    // first and is therefore removed last.
    TempDir dir;
    SessionState session;
    RecordingPrompts prompts;
    SessionDocument document{session, prompts};
    Recorder recorder{document};
};

TEST_F(SessionDocumentTest, OpenListsTheReportsAndShowsReportOneAsAHistoryTable)
{
    // Three stale limits are planted so that the later check for a single empty entry shows they
    // were really replaced.
    session.m_lowerLimits = {"1", "2", "3"};
    std::vector<bool> busy;
    // Every call is kept, so the expected pair also proves that the busy state is raised once and
    // taken back once.
    document.SetBusyHandler([&](bool b) { busy.push_back(b); });
    const std::string path = dir.file("copy.sal");
    std::filesystem::copy_file(kFive, path);

    const OpenedSession opened = document.Open(path);
    ASSERT_EQ(opened.status, OpenStatus::Opened);
    EXPECT_EQ(document.SessionFile(), path);
    EXPECT_TRUE(document.OpenedFromFile());
    EXPECT_EQ(document.ReportCount(), 5);
    EXPECT_EQ(document.CurrentReport(), 1);
    EXPECT_EQ(document.LeqView(), 0);
    EXPECT_TRUE(document.ReportFound());
    EXPECT_FALSE(document.ShownReport().headerRows.empty());
    // The model and a fresh descriptor with empty limits come from the banner; the model
    // of the instrument the link found is the link's alone.
    EXPECT_EQ(document.Model(), opened.model);
    EXPECT_EQ(session.m_strModel, "");
    ASSERT_NE(session.m_pInstrument, nullptr);
    EXPECT_EQ(session.m_lowerLimits, std::vector<std::string>{""});
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

TEST_F(SessionDocumentTest, OpenAndADownloadedFileTellTheObserversOnceWithReportOneLoaded)
{
    const std::string opened = dir.file("opened.sal");
    const std::string downloaded = dir.file(kSessionFileName);
    std::filesystem::copy_file(kFive, opened);
    std::filesystem::copy_file(kFive, downloaded);
    const struct {
        const char* name;
        std::function<void()> load;
    } cases[] = {
        {"Open", [&] { document.Open(opened); }},
        {"a download's file", [&] { document.AdoptDownloadedFile(downloaded); }},
    };
    // Loads a report list first, since the cases begin by switching to report 2 and that needs a
    // session with one.
    ASSERT_TRUE(document.Read(kFive));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What another session left in the views is replaced in one go.
        ASSERT_TRUE(document.Show(2, kStatisticsTable));
        // Drops the notice caused by the switch to report 2, so what follows counts the notices of
        // the load alone.
        recorder.Forget();
        c.load();
        // One notice with all three flags is expected. Three separate notices would let a view
        // redraw while the rest still belonged to the previous session.
        EXPECT_EQ(recorder.told, std::vector<unsigned>{kSessionFileChanged | kReportListChanged | kReportChanged});
        // These values were taken during the notice, not after the load, so they show that report
        // 1 and the full list were ready by then.
        EXPECT_EQ(recorder.reportShown, std::vector<int>{1});
        EXPECT_EQ(recorder.reportsListed, std::vector<int>{5});
        ASSERT_EQ(recorder.headerRows.size(), 1u);
        EXPECT_EQ(recorder.headerRows[0], document.ShownReport().headerRows.size());
        EXPECT_GT(recorder.headerRows[0], 0u);
    }
}

TEST_F(SessionDocumentTest, RefusedAndFailedOpensLoadNothing)
{
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first one. The 16 bytes are checked again at the end.
    const std::string picture = dir.Write("photo.sal", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    ::mkfifo(dir.file("pipe.sal").c_str(), 0600);
    // The cases differ in how far opening gets: a name that is refused, a readable file without a
    // model, something that is no regular file, and a path that does not exist.
    const struct {
        std::string path;
        OpenStatus status;
        std::string message;
    } cases[] = {
        {dir.Write("notes.txt", "hello"), OpenStatus::WrongName, "Wrong file name"},
        {picture, OpenStatus::NoModel, "ERROR: Instrument type not found in selected file"},
        {dir.file("pipe.sal"), OpenStatus::Unreadable,
         "ERROR: Unable to open selected file.\n" + dir.file("pipe.sal") +
             ": is not a regular file (a device, a pipe or a socket)"},
        {dir.file("gone.sal"), OpenStatus::Unreadable,
         "ERROR: Unable to open selected file.\n" + dir.file("gone.sal") + ": not found"},
    };
    for (const auto& c : cases) {
        prompts.messages.clear();
        EXPECT_EQ(document.Open(c.path).status, c.status) << c.path;
        // No case may leave data behind, which also keeps the cases independent, as they all use
        // the same document.
        EXPECT_FALSE(document.HasData()) << c.path;
        EXPECT_EQ(prompts.messages, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(recorder.told.empty());
    // Nothing loaded, so the comments of the picture cannot be written.
    EXPECT_FALSE(document.WriteComments("x"));
    // The size is unchanged, so the refused comments left no bytes in the file.
    EXPECT_EQ(testing::ReadBytes(picture).size(), 16u);
}

// The reports are listed on a second thread while report 1 loads: what the listing has to
// say still reaches the user from the document's own thread, before anything is shown.
TEST_F(SessionDocumentTest, AFileWithoutAReportSaysSoFromTheDocumentsThread)
{
    struct ThreadNotingPrompts : RecordingPrompts {
        void ShowMessage(const std::string& text, MessageIcon icon) override
        {
            // Notes the calling thread before passing the message on, so both lists get one entry
            // per message.
            threads.push_back(std::this_thread::get_id());
            RecordingPrompts::ShowMessage(text, icon);
        }
        std::vector<std::thread::id> threads;
    } noting;
    // A separate document is needed because the one of the fixture already reports to the ordinary
    // prompts.
    SessionDocument reading{session, noting};
    Recorder told{reading};
    reading.AddObserver(&told);
    // The banner names a model, so the file counts as opened even though no report follows it. A
    // missing model would end in NoModel instead.
    const std::string path = dir.Write("empty.sal", SessionBanner("SL4420") + "no section here\r\n");

    ASSERT_EQ(reading.Open(path).status, OpenStatus::Opened);
    EXPECT_EQ(noting.messages, std::vector<std::string>{"Error : no report found."});
    EXPECT_EQ(noting.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(reading.ReportCount(), 0);
    EXPECT_TRUE(reading.ShownReport().headerRows.empty());
    // Even with nothing to list, the observers get the full notice, so views drop what they showed
    // before.
    EXPECT_EQ(told.told, std::vector<unsigned>{kSessionFileChanged | kReportListChanged | kReportChanged});
}

TEST_F(SessionDocumentTest, ShowSwitchesReportAndTableMode)
{
    ASSERT_TRUE(document.Read(kFive));
    struct Case {
        int section;
        int mode;
        int leqView;
    } cases[] = {{2, kStatisticsTable, 1}, {2, kHistoryTable, 0}, {3, kHeaderOnly, 0}};
    // The cases run on one document, going from report 2 in two table modes to report 3 with its
    // header only; leqView is 1 for the statistics table alone.
    for (const auto& c : cases) {
        recorder.told.clear();
        EXPECT_TRUE(document.Show(c.section, c.mode));
        EXPECT_EQ(document.CurrentReport(), c.section);
        EXPECT_EQ(document.TableMode(), c.mode);
        EXPECT_EQ(document.LeqView(), c.leqView);
        EXPECT_EQ(recorder.told, std::vector<unsigned>{kReportChanged});
        // The same report read straight from the file.
        Report direct;
        // Loads the report a second time without the document, using the same revision and model,
        // so both sides are parsed under equal conditions.
        LoadReport(kFive, c.section, c.mode, ParseContext{session.m_revision, document.Model()}, direct);
        EXPECT_EQ(document.ShownReport().rows, direct.rows);
        EXPECT_EQ(document.CurrentProgram(), direct.program);
    }
    // The file has five reports, so section 9 does not exist and the call has to answer false.
    EXPECT_FALSE(document.Show(9, kHistoryTable));
}

TEST_F(SessionDocumentTest, DownloadedFileIsAdoptedAndAFailedDownloadForgetsIt)
{
    const std::string path = dir.file(kSessionFileName);
    session.m_strModel = "SL4410";  // the instrument connected
    // The file is not there yet. HasData is expected to be true from the start of the download,
    // before any report can be read.
    document.BeginDownload(path);
    EXPECT_TRUE(document.HasData());
    std::filesystem::copy_file(kFive, path);
    document.AdoptDownloadedFile(path);
    EXPECT_EQ(document.Model(), "SL4410");
    EXPECT_EQ(document.ReportCount(), 5);
    EXPECT_EQ(document.CurrentReport(), 1);
    // A download counts as data but not as an opened file, although both end up showing report 1
    // in the same way.
    EXPECT_FALSE(document.OpenedFromFile());
    EXPECT_FALSE(document.ShownReport().headerRows.empty());

    document.ForgetFile();
    EXPECT_FALSE(document.HasData());
    // -1 means that no report is shown.
    EXPECT_EQ(document.CurrentReport(), -1);
}

TEST_F(SessionDocumentTest, SaveAsMovesTheSessionToTheCopyAndClearEmptiesEverything)
{
    const std::string path = dir.file("a.sal");
    std::filesystem::copy_file(kFive, path);
    ASSERT_EQ(document.Open(path).status, OpenStatus::Opened);

    const std::string copy = dir.file("b.sal");
    ASSERT_TRUE(document.SaveAs(copy));
    // From here on the document works on the copy, so the comments written next must end up in
    // b.sal and leave a.sal alone.
    EXPECT_EQ(document.SessionFile(), copy);
    EXPECT_EQ(recorder.told.back(), kSessionFileRenamed);  // the same data: views stay as they are
    ASSERT_TRUE(document.WriteComments("after save"));
    std::string description;
    EXPECT_EQ(GetFileComments(path, description, prompts), "");  // the original is untouched
    EXPECT_NE(document.ReadComments(description).find("after save"), std::string::npos);
    EXPECT_EQ(recorder.told.back(), kCommentsChanged);
    // The index follows the comments block: report 5 still loads from the right place.
    EXPECT_TRUE(document.Show(5, kHistoryTable));

    // Forgets the earlier notices so that the comparison at the end covers those of Clear alone.
    recorder.told.clear();
    document.Clear();
    EXPECT_FALSE(document.HasData());
    EXPECT_FALSE(document.OpenedFromFile());
    EXPECT_TRUE(document.ReportRows().empty());
    EXPECT_TRUE(document.ShownReport().rows.empty());
    EXPECT_EQ(document.CurrentReport(), -1);
    EXPECT_EQ(recorder.told,
              std::vector<unsigned>{kSessionFileChanged | kReportListChanged | kReportChanged});
}

// A selected save takes the marks of the reports it keeps, under their new numbers; an
// unreadable marks file is told and the copy is made all the same.
TEST_F(SessionDocumentTest, ASelectedSaveTakesTheMarksOfTheReportsItKeepsRenumbered)
{
    const std::string path = dir.file("a.sal");
    std::filesystem::copy_file(kFive, path);
    ASSERT_EQ(document.Open(path).status, OpenStatus::Opened);
    dir.Write("a.sal.marks", R"({"format": "sonara4 marks", "version": 1, "reports": [
        {"section": 2, "first_block_start": null, "levels": 3, "exclusions": [{"name": "lorry", "from_s": 1, "to_s": 2}]},
        {"section": 4, "first_block_start": null, "levels": 3, "exclusions": [{"name": "dog", "from_s": 1, "to_s": 2}]}]})");

    // Sections 2 and 3 become 1 and 2 in the copy. The mark "lorry" moves from 2 to 1, "dog"
    // belongs to the dropped section 4, and section 3 had no marks, so one entry remains.
    ASSERT_TRUE(document.SaveSelected(dir.file("part.sal"), {"Section: 2", "Section: 3"}));
    const MarksReadResult part = ReadMarksFile(dir.file("part.sal.marks"));
    ASSERT_EQ(part.marks.reports.size(), 1u);
    EXPECT_EQ(part.marks.reports[0].section, 1);
    EXPECT_EQ(part.marks.reports[0].exclusions[0].name, "lorry");
    EXPECT_TRUE(prompts.messages.empty());

    dir.Write("a.sal.marks", "not json");
    // Writes over the part.sal of the first save. The damaged marks file costs one message but
    // must not make the save fail.
    ASSERT_TRUE(document.SaveSelected(dir.file("part.sal"), {"Section: 4"}));
    ASSERT_EQ(prompts.messages.size(), 1u);
    // Searching backwards from position 0 tests for a prefix, which leaves the detail after the
    // first sentence free to vary.
    EXPECT_EQ(prompts.messages[0].rfind("The marks of the reports were not saved with the copy.", 0), 0u);
}

TEST_F(SessionDocumentTest, ADownloadStaysUnsavedUntilSavedUnderAnotherName)
{
    const std::string path = dir.file(kSessionFileName);
    std::filesystem::copy_file(kFive, path);
    struct Case {
        const char* name;
        std::function<void()> act;
        bool unsaved;
    };
    // The flag after each action is the point here: saving the whole session under another name or
    // clearing it settles the download, while a partial or failed save does not.
    const std::vector<Case> cases = {
        {"only the selection saved", [&] { document.SaveSelected(dir.file("part.sal"), {"Section: 2"}); }, true},
        {"a copy saved (Clear's save)", [&] { document.SaveCopy(dir.file("copy.sal")); }, false},
        {"saved as", [&] { document.SaveAs(dir.file("as.sal")); }, false},
        {"a failed save", [&] { document.SaveAs(dir.file("no/such/folder.sal")); }, true},
        {"cleared", [&] { document.Clear(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly adopted download, because the action before may have
        // moved the document to another file or emptied it.
        document.BeginDownload(path);
        document.AdoptDownloadedFile(path);
        EXPECT_TRUE(document.UnsavedDownload());
        c.act();
        EXPECT_EQ(document.UnsavedDownload(), c.unsaved);
    }
    // Relies on the "saved as" case having written as.sal. An opened file already has its own
    // place on disk, so it never starts as unsaved.
    ASSERT_EQ(document.Open(dir.file("as.sal")).status, OpenStatus::Opened);
    EXPECT_FALSE(document.UnsavedDownload());
}

}  // namespace
}  // namespace sonara4
