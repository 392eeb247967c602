#include "app/session_document.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "base/translatable_text.h"
#include "data/comments_store.h"
#include "data/dump_frame.h"
#include "data/marks_file_writer.h"

namespace sonara4 {

namespace {

// Keeps the messages of work done on another thread, to be shown on this one afterwards.
class HeldMessages : public IUserPrompts {
public:
    void ShowMessage(const std::string& text, MessageIcon icon) override { m_messages.push_back({text, icon}); }
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return false; }
    void ShowTo(IUserPrompts& prompts) const
    {
        for (const UserMessage& message : m_messages) prompts.ShowMessage(message.text, message.icon);
    }

private:
    std::vector<UserMessage> m_messages;
};

}  // namespace

SessionDocument::SessionDocument(SessionState& session, IUserPrompts& prompts)
    : m_session(session), m_prompts(prompts)
{
}

void SessionDocument::AddObserver(IDocumentObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void SessionDocument::RemoveObserver(IDocumentObserver* observer)
{
    std::erase(m_observers, observer);
}

void SessionDocument::Notify(unsigned changes)
{
    // A copy: an observer may remove itself while being told.
    const std::vector<IDocumentObserver*> observers = m_observers;
    for (IDocumentObserver* observer : observers) observer->OnDocumentChanged(changes);
}

OpenedSession SessionDocument::Open(const std::string& path)
{
    // A file that could not be read or names no instrument is not taken: nothing is
    // loaded, and no later command (comments, save) can write into it.
    const OpenedSession opened = OpenSessionFile(path, m_prompts);
    if (opened.status != OpenStatus::Opened) return opened;
    m_strSessionFile = opened.path;
    m_strModel = opened.model;
    m_session.ResetInstrument(opened.model);
    m_bFileOpened = true;
    m_bUnsavedDownload = false;
    ListAndShowFirst(true);
    return opened;
}

bool SessionDocument::Read(const std::string& path)
{
    m_strSessionFile = path;
    m_bUnsavedDownload = false;
    m_strModel = ReadSessionModel(path);
    m_reportList.clear();
    m_report = Report{};
    m_nCurReport = -1;
    const bool listed = ListReports(path, m_reportList, m_nCurProgram, m_prompts, &m_index);
    Notify(kSessionFileChanged | kReportListChanged | kReportChanged);
    return listed;
}

void SessionDocument::BeginDownload(const std::string& path)
{
    m_strSessionFile = path;
    m_nCurReport = 1;
    Notify(kSessionFileChanged);
}

void SessionDocument::AdoptDownloadedFile(const std::string& path)
{
    m_strSessionFile = path;
    // The instrument the link talks to wrote it.
    m_strModel = m_session.m_strModel;
    // Its only copy is the working folder's session file, which the next download replaces.
    m_bUnsavedDownload = true;
    // The download shows its own processing notice around this.
    ListAndShowFirst(false);
}

void SessionDocument::ForgetFile()
{
    m_strSessionFile.clear();
    m_bUnsavedDownload = false;
    m_nCurReport = -1;
    m_index.Invalidate();
    Notify(kSessionFileChanged);
}

void SessionDocument::ListAndShowFirst(bool announceBusy)
{
    if (announceBusy && m_onBusy) m_onBusy(true);
    m_reportList.clear();
    m_report = Report{};
    m_index.Invalidate();
    m_nCurReport = 1;
    m_nLeqView = 0;
    // Report 1 is read while a second thread lists the reports and indexes the sections: both
    // read the file, and together they take about the time of the load alone. The report is
    // taken only when the listing found one.
    HeldMessages listingMessages;
    bool listed = false;
    const auto list = [&] {
        listed = ListReports(m_strSessionFile, m_reportList, m_nCurProgram, listingMessages, &m_index);
    };
    Report first;
    bool firstFound = false;
    {
        std::jthread listing;
        try {
            listing = std::jthread(list);
        } catch (const std::system_error&) {
            list();  // no thread to be had: the listing comes first
        }
        firstFound = LoadReport(m_strSessionFile, 1, kHistoryTable, ReadingContext(), first);
    }
    listingMessages.ShowTo(m_prompts);
    if (listed) TakeReport(kHistoryTable, firstFound, std::move(first));
    // The observers hear of the new session once, with its list and report 1 in place.
    Notify(kSessionFileChanged | kReportListChanged | kReportChanged);
    ShowLoadMessages();
    if (announceBusy && m_onBusy) m_onBusy(false);
}

bool SessionDocument::Show(int section, int tableMode)
{
    m_nCurReport = section;
    if (tableMode == kHistoryTable) m_nLeqView = 0;
    else if (tableMode == kStatisticsTable) m_nLeqView = 1;
    Load(tableMode);
    Notify(kReportChanged);
    ShowLoadMessages();
    return m_bReportFound;
}

void SessionDocument::Reload()
{
    Show(m_nCurReport, m_nLeqView);
}

void SessionDocument::Load(int tableMode)
{
    m_report = Report{};
    Report report;
    const bool found = LoadReport(m_strSessionFile, m_nCurReport, tableMode, ReadingContext(), report, &m_index);
    TakeReport(tableMode, found, std::move(report));
}

ParseContext SessionDocument::ReadingContext() const
{
    return ParseContext{m_session.m_revision, m_strModel};
}

void SessionDocument::TakeReport(int tableMode, bool found, Report&& report)
{
    m_nTableMode = tableMode;
    m_bReportFound = found;
    m_report = std::move(report);
    // A section that was not found leaves the report empty; the kind shown stays.
    if (!m_report.headerRows.empty() || !m_report.tableColumns.empty()) m_nCurProgram = m_report.program;
}

void SessionDocument::ShowLoadMessages()
{
    for (const UserMessage& message : m_report.messages) m_prompts.ShowMessage(message.text, message.icon);
}

bool SessionDocument::SaveAs(const std::string& dest)
{
    if (!SaveSessionCopy(m_strSessionFile, dest, m_prompts)) return false;
    TakeMarksAlong(dest, {});
    // Later comments and saves work on the copy.
    m_strSessionFile = dest;
    m_bUnsavedDownload = false;
    m_index.Invalidate();
    Notify(kSessionFileRenamed);
    return true;
}

bool SessionDocument::SaveCopy(const std::string& dest)
{
    if (!SaveSessionCopy(m_strSessionFile, dest, m_prompts)) return false;
    m_bUnsavedDownload = false;
    return true;
}

bool SessionDocument::SaveSelected(const std::string& dest, const std::vector<std::string>& selectedRowTexts,
                                   bool replaceExisting)
{
    if (!SaveSelectedReports(m_strSessionFile, dest, selectedRowTexts, m_prompts, replaceExisting)) return false;
    // The copy numbers the reports it keeps from 1 in the order of their rows.
    std::vector<int> kept;
    for (const std::string& row : selectedRowTexts) {
        const std::size_t digits = row.find_first_of("0123456789");
        if (digits != std::string::npos) kept.push_back(std::atoi(row.c_str() + digits));
    }
    TakeMarksAlong(dest, kept);
    return true;
}

void SessionDocument::TakeMarksAlong(const std::string& dest, const std::vector<int>& keptSections)
{
    std::string problem;
    if (!CarryMarks(m_strSessionFile, dest, keptSections, problem))
        m_prompts.ShowMessage(UiText("Message", "The marks of the reports were not saved with the copy.") + "\n" + problem,
                              MessageIcon::Warning);
}

void SessionDocument::Clear()
{
    m_strSessionFile.clear();
    m_bFileOpened = false;
    m_bUnsavedDownload = false;
    m_reportList.clear();
    m_index.Invalidate();
    m_nCurReport = -1;
    m_report = Report{};
    Notify(kSessionFileChanged | kReportListChanged | kReportChanged);
}

std::string SessionDocument::ReadComments(std::string& channelDescription)
{
    return GetFileComments(m_strSessionFile, channelDescription, m_prompts);
}

bool SessionDocument::WriteComments(const std::string& comment)
{
    const bool written =
        SetFileComments(m_strSessionFile, std::string(), comment, m_prompts, &m_index);
    if (written) Notify(kCommentsChanged);
    return written;
}

}  // namespace sonara4
