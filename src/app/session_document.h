#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/command_rules.h"
#include "app/session_state.h"
#include "base/user_prompts.h"
#include "data/report.h"
#include "data/report_parsers.h"
#include "data/section_index.h"
#include "data/session_file_commands.h"

namespace sonara4 {

// What changed in the session document; observers receive a combination of these.
enum DocumentChange : unsigned {
    kSessionFileChanged = 1u << 0,  // another file (or none) is loaded
    kReportListChanged = 1u << 1,   // the report list rows
    kReportChanged = 1u << 2,       // the report shown: another number, table mode or content
    kCommentsChanged = 1u << 3,     // the comments block of the file was rewritten
    kSessionFileRenamed = 1u << 4,  // Save as: the same data, now in the copy
};

class IDocumentObserver {
public:
    virtual ~IDocumentObserver() = default;
    virtual void OnDocumentChanged(unsigned changes) = 0;
};

// The session document: what the program has loaded. It owns the session file name, the
// report list rows, the section index, the number and table mode of the report shown and
// that report itself, and its operations are the only way a report is loaded. The table
// view, graphs, printing, export and the command-line tool all read the report from here.
//
// Messages and questions go to the prompts given; every operation that changes something
// tells the observers, in the order they were added, after the change is complete.
class SessionDocument {
public:
    // session: the program's state; Open writes its instrument descriptor (and empties the
    // limits), its revision chooses how reports are read, and a downloaded file takes the
    // model of the instrument its link talks to.
    SessionDocument(SessionState& session, IUserPrompts& prompts);

    void AddObserver(IDocumentObserver* observer);
    void RemoveObserver(IDocumentObserver* observer);
    // Called with true before and false after reading a whole file (listing its reports
    // and loading report 1), so that the program can show it is busy.
    void SetBusyHandler(std::function<void(bool)> handler) { m_onBusy = std::move(handler); }

    // --- what is loaded
    const std::string& SessionFile() const { return m_strSessionFile; }  // empty: no data
    // "SL4410" or "SL4420": the model named by the banner of the file opened or read, or
    // the model of the instrument that a download came from. The model chooses how reports
    // are read and is shown in titles; a session that ends leaves it as it is.
    const std::string& Model() const { return m_strModel; }
    bool HasData() const { return !m_strSessionFile.empty(); }
    bool OpenedFromFile() const { return m_bFileOpened; }  // by Open, not by a download
    // The data loaded came from a download and has not been saved under another name
    // (Save as or Clear's save): the next download would replace its only copy.
    bool UnsavedDownload() const { return m_bUnsavedDownload; }
    const std::vector<std::string>& ReportRows() const { return m_reportList; }  // three per report
    int ReportCount() const { return static_cast<int>(m_reportList.size() / 3); }
    int CurrentReport() const { return m_nCurReport; }    // from 1; -1 none
    int CurrentProgram() const { return m_nCurProgram; }  // program of the report shown
    int LeqView() const { return m_nLeqView; }            // program 1: 0 history, 1 statistics
    int TableMode() const { return m_nTableMode; }         // mode the report shown was read in
    const Report& ShownReport() const { return m_report; }
    bool ReportFound() const { return m_bReportFound; }  // the last load found its section
    // What the command rules read of it.
    DocumentFacts Facts() const { return {HasData(), m_bFileOpened, m_nCurProgram, m_nLeqView}; }

    // --- loading
    // File > Open after its dialog: checks the name and the banner (with the usual
    // messages), then lists the reports and shows report 1 as a history table. The
    // observers are told once, when report 1 is loaded.
    OpenedSession Open(const std::string& path);
    // Takes a file for a tool that reads whatever it is given: no name check, the model
    // from the banner, the report list and index built, no report loaded yet. False when
    // the file cannot be read or holds no report (ListReports says which).
    bool Read(const std::string& path);
    // A download is writing the session file at path: it becomes the file of the session.
    void BeginDownload(const std::string& path);
    // The download wrote its session file at path: lists it and shows report 1, telling
    // the observers once as Open does.
    void AdoptDownloadedFile(const std::string& path);
    // The download ended without writing a file: the session has no data.
    void ForgetFile();

    // Shows report (section) n read in tableMode (kHistoryTable, kStatisticsTable or
    // kHeaderOnly). History sets the Leq view to 0 and statistics to 1. Returns whether
    // the section was found.
    bool Show(int section, int tableMode);
    // Reads the report shown again in the table mode of its Leq view (after a limit change).
    void Reload();

    // --- saving and clearing
    // Save as of the whole session; the copy becomes the session file. The marks beside it
    // (<session>.sal.marks) go along, and with a selected save those of the reports kept.
    bool SaveAs(const std::string& dest);
    // A copy of the session file at dest; the session file stays (Clear's save).
    bool SaveCopy(const std::string& dest);
    // Save as of the reports whose report list section rows are given (their texts).
    // replaceExisting: an existing dest may be replaced (the file dialog asked, or --force).
    bool SaveSelected(const std::string& dest, const std::vector<std::string>& selectedRowTexts,
                      bool replaceExisting = true);
    // Close and Clear: nothing is loaded any more. The file itself stays on disk.
    void Clear();

    // --- comments
    // The comments block of the session file (see GetFileComments).
    std::string ReadComments(std::string& channelDescription);
    // Stores comment as the file's comments block; false when the file was not rewritten.
    bool WriteComments(const std::string& comment);

private:
    // Lists the session file's reports and loads report 1, then tells the observers.
    void ListAndShowFirst(bool announceBusy);
    // Loads report m_nCurReport in tableMode; tells no one.
    void Load(int tableMode);
    // How this session's reports are read: the revision and the instrument model.
    ParseContext ReadingContext() const;
    // Makes report, read in tableMode, the one shown; found tells whether its section was there.
    void TakeReport(int tableMode, bool found, Report&& report);
    // The messages of the report just loaded (bad lines and the like).
    void ShowLoadMessages();
    void Notify(unsigned changes);
    // The marks file beside the session goes with its copy at dest (keptSections: the
    // sections a selected save keeps, in order; all when empty); a failure is told.
    void TakeMarksAlong(const std::string& dest, const std::vector<int>& keptSections);

    SessionState& m_session;
    IUserPrompts& m_prompts;
    std::vector<IDocumentObserver*> m_observers;
    std::function<void(bool)> m_onBusy;

    std::string m_strSessionFile;
    std::string m_strModel;
    bool m_bFileOpened = false;
    bool m_bUnsavedDownload = false;
    std::vector<std::string> m_reportList;
    SectionIndex m_index;
    int m_nCurReport = -1;
    int m_nCurProgram = 0;
    int m_nLeqView = 0;
    int m_nTableMode = kHistoryTable;
    Report m_report;  // m_reportRows of the report shown are m_report.rows
    bool m_bReportFound = false;
};

}  // namespace sonara4
