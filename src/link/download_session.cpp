#include "link/download_session.h"

#include <algorithm>
#include <filesystem>

#include "data/dump_frame.h"
#include "data/report_parsers.h"
#include "data/text_file_writer.h"
#include "link/instrument_protocol.h"

namespace sonara4 {
namespace {

constexpr int kReadChunk = 1000;
constexpr const char* kBackupFileName = "QZHelp.txt";

}  // namespace

DownloadProgress ProgressFor(int capturedBytes)
{
    DownloadProgress progress;
    progress.records = std::max(0, capturedBytes) / 60;
    progress.position = progress.records / 200;
    if (progress.position > 20) progress.position %= 20;
    return progress;
}

const char* DownloadSession::RecoverQuestion()
{
    return "You can recover cleared data only if you didn't overwrite it.\nDo you want to continue ?";
}

DownloadSession::DownloadSession(SessionState& state, MainFrameState& frame, ISerialChannel& channel,
                                 ILinkClock& clock, IUserPrompts& prompts, ILinkPrompts& linkPrompts)
    : m_state(state), m_frame(frame), m_channel(channel), m_clock(clock), m_prompts(prompts),
      m_linkPrompts(linkPrompts)
{
    m_channel.SetReceiveHandler([this] { ReceiveCapture(); });
    m_channel.SetErrorHandler([this](ChannelError error) { OnChannelError(error); });
    m_clock.SetTimerHandler([this](int id) { OnTimer(id); });
}

std::string DownloadSession::CapturePath() const { return m_state.m_strWorkDir + kCaptureFileName; }

void DownloadSession::StartDownload(int mode)
{
    m_mode = mode;
    m_frame.m_bDownloading = true;
    m_channel.Purge();
    {
        TextFileWriter capture;
        capture.Open(CapturePath(), TextFileWriter::Mode::Truncate);
        capture.Close();
    }
    m_pending.clear();
    m_captureErrorShown = false;
    m_receivedEvent = false;
    m_frame.m_nLastSeenBytes = 1;
    m_frame.m_nCapturedBytes = 0;
    m_linkPrompts.UpdateDownloadStatus(0, 0);
    m_linkPrompts.ShowDownloadStatus();
    if (mode == kRecoverMode) {
        m_instructionsOpen = true;
        m_linkPrompts.ShowManualDumpInstructions();
        m_clock.StartTimer(kNoDataTimer, kNoDataManualMs);
    } else {
        SendSequence(m_channel, m_clock, DumpStartRequest(m_state.revision, m_state.m_nCharDelay));
        // The pauses of the request keep events flowing: when the instrument has already
        // started sending, the no-data watch has been dropped and must not start again.
        if (m_frame.m_bDownloading && !m_receivedEvent) m_clock.StartTimer(kNoDataTimer, kNoDataMs);
    }
    if (!m_frame.m_bDownloading) return;  // ended while the request was being sent
    m_clock.StartTimer(kProgressTimer, kProgressMs);
    m_state.m_strSessionFile = m_state.m_strWorkDir + kSessionFileName;
    m_state.m_nCurReport = 1;
}

void DownloadSession::ReceiveCapture()
{
    if (!m_frame.m_bDownloading) return;  // left in the queue until the next purge
    m_receivedEvent = true;
    m_clock.StopTimer(kNoDataTimer);
    m_clock.StartTimer(kEndOfDumpTimer, kEndOfDumpMs);
    if (m_instructionsOpen) {
        m_instructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    if (m_state.revision == Revision::Old) m_linkPrompts.ShowDownloadStatus();

    char buffer[kReadChunk];
    for (;;) {
        const int count = m_channel.Read(buffer, kReadChunk);
        // Every byte but NUL is kept: a NUL would end the chunk as text and lose the rest.
        for (int i = 0; i < count; ++i)
            if (buffer[i] != '\0') m_pending += buffer[i];
        if (count < kReadChunk) break;
    }
    FlushPending();
}

bool DownloadSession::FlushPending()
{
    if (m_pending.empty()) return true;
    TextFileWriter capture;
    if (!capture.Open(CapturePath(), TextFileWriter::Mode::Append)) {
        // The bytes stay in memory for the next event; the message is shown once per
        // download (set first: the message box lets further events run meanwhile).
        if (!m_captureErrorShown) {
            m_captureErrorShown = true;
            m_prompts.ShowMessage("unable to open dump_temp.txt", MessageIcon::None);
        }
        return false;
    }
    capture.Write(m_pending);
    capture.Close();
    m_frame.m_nCapturedBytes += static_cast<int>(m_pending.size());
    m_pending.clear();
    return true;
}

void DownloadSession::OnTimer(int id)
{
    if (!m_frame.m_bDownloading) return;
    switch (id) {
    case kProgressTimer: {
        const DownloadProgress progress = ProgressFor(m_frame.m_nCapturedBytes);
        m_linkPrompts.UpdateDownloadStatus(progress.records, progress.position);
        break;
    }
    case kEndOfDumpTimer:
        if (m_frame.m_nCapturedBytes == m_frame.m_nLastSeenBytes)
            EndOfDump();
        else
            m_frame.m_nLastSeenBytes = m_frame.m_nCapturedBytes;
        break;
    case kNoDataTimer:
        NoDataTimeout();
        break;
    default:
        break;
    }
}

void DownloadSession::StopTimers()
{
    m_clock.StopTimer(kEndOfDumpTimer);
    m_clock.StopTimer(kProgressTimer);
    m_clock.StopTimer(kNoDataTimer);
}

void DownloadSession::EndOfDump()
{
    m_frame.m_bDownloading = false;
    StopTimers();
    FlushPending();
    const bool oldRevision = m_state.revision == Revision::Old;
    m_linkPrompts.UpdateDownloadStatus(ProgressFor(m_frame.m_nCapturedBytes).records, 20);
    m_prompts.ShowMessage("Dump Complete", MessageIcon::Information);
    if (oldRevision) SendSequence(m_channel, m_clock, ProgramZeroRequest(m_state.revision, m_state.m_nCharDelay));
    m_linkPrompts.CloseDownloadStatus();
    BackupPreviousSession();
    m_frame.m_bReportChanged = true;
    m_linkPrompts.ShowProcessingNotice();
    if (!oldRevision) SendSequence(m_channel, m_clock, ProgramZeroRequest(m_state.revision, m_state.m_nCharDelay));
    HandOver();
    m_linkPrompts.CloseProcessingNotice();
    Finish(DownloadOutcome::Completed);
}

void DownloadSession::BackupPreviousSession()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path backup = fs::current_path(ec) / kBackupFileName;
    fs::remove(backup, ec);
    if (!m_state.m_strSessionFile.empty())
        fs::copy_file(m_state.m_strSessionFile, backup, fs::copy_options::overwrite_existing, ec);
}

void DownloadSession::HandOver()
{
    m_reportRows.clear();
    m_report = Report{};
    m_index.Invalidate();
    if (!MakeSessionFile(m_state.m_strWorkDir, m_state.m_strModel)) {
        // Listing the file now would show the previous download's data as if it were this
        // one's; the capture is kept in dump_temp.txt.
        m_prompts.ShowMessage("Error : unable to open Dump File", MessageIcon::Error);
        m_state.m_strSessionFile.clear();
        m_state.m_nCurReport = -1;
        return;
    }
    if (ListReports(m_state.m_strSessionFile, m_reportRows, m_state.m_nCurProgram, m_prompts, &m_index)) {
        const ParseContext ctx{m_state.revision, m_state.m_strModel};
        LoadReport(m_state.m_strSessionFile, m_state.m_nCurReport, kHistoryTable, ctx, m_report, &m_index);
        m_state.m_nCurProgram = m_report.program;
        m_state.m_strStartDate = m_report.startDate;
        m_state.m_strTimeStep = m_report.timeStep;
        for (const UserMessage& message : m_report.messages) m_prompts.ShowMessage(message.text, message.icon);
    }
    if (m_onDataLoaded) m_onDataLoaded();
}

void DownloadSession::NoDataTimeout()
{
    StopTimers();
    m_frame.m_bDownloading = false;
    if (m_instructionsOpen) {
        m_instructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    if (m_state.revision == Revision::New)
        SendSequence(m_channel, m_clock, ProgramZeroRequest(m_state.revision, m_state.m_nCharDelay));
    m_prompts.ShowMessage("Warning: No data received.\nCause: Memory empty or comunication error", MessageIcon::Warning);
    m_linkPrompts.CloseDownloadStatus();
    m_state.m_strSessionFile.clear();
    m_state.m_nCurReport = -1;
    Finish(DownloadOutcome::NoData);
}

void DownloadSession::StopDownload()
{
    if (!m_frame.m_bDownloading) return;
    if (!m_prompts.AskYesNo("Confirm stop downloading ?")) return;
    m_frame.m_bDownloading = false;
    StopTimers();
    FlushPending();
    m_linkPrompts.CloseDownloadStatus();
    if (m_instructionsOpen) {
        m_instructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    m_state.m_strSessionFile.clear();
    m_state.m_nCurReport = -1;
    if (m_state.revision == Revision::Old)
        SendSequence(m_channel, m_clock, StopOutputRequest());
    else
        m_prompts.ShowMessage("Press start button on your instrument to stop sending data", MessageIcon::Information);
    Finish(DownloadOutcome::Stopped);
}

void DownloadSession::AbortDump()
{
    if (!m_frame.m_bDownloading) return;
    m_frame.m_bDownloading = false;
    StopTimers();
    m_state.m_strSessionFile.clear();
    m_state.m_nCurReport = -1;
    if (m_state.revision == Revision::New) m_linkPrompts.CloseDownloadStatus();
    m_instructionsOpen = false;
    m_linkPrompts.CloseManualDumpInstructions();
    Finish(DownloadOutcome::Aborted);
}

void DownloadSession::OnChannelError(ChannelError)
{
    const bool wasConnected = m_frame.m_bConnected;
    m_frame.m_bConnected = false;
    m_linkPrompts.SetStatusPane(LinkStatus::Disconnected, StatusPaneText(LinkStatus::Disconnected));
    if (!m_frame.m_bDownloading) {
        if (wasConnected) m_prompts.ShowMessage(kLineLostMessage, MessageIcon::Error);
        return;
    }
    m_frame.m_bDownloading = false;
    StopTimers();
    FlushPending();
    if (m_instructionsOpen) {
        m_instructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    m_linkPrompts.CloseDownloadStatus();
    if (m_frame.m_nCapturedBytes == 0) {
        m_prompts.ShowMessage(kLineLostMessage, MessageIcon::Error);
        m_state.m_strSessionFile.clear();
        m_state.m_nCurReport = -1;
        Finish(DownloadOutcome::LineLost);
        return;
    }
    // What arrived before the line went is kept as this download's session.
    m_prompts.ShowMessage(std::string(kLineLostMessage) + "\n" + kLineLostKeptMessage, MessageIcon::Error);
    BackupPreviousSession();
    m_frame.m_bReportChanged = true;
    m_linkPrompts.ShowProcessingNotice();
    HandOver();
    m_linkPrompts.CloseProcessingNotice();
    Finish(DownloadOutcome::LineLost);
}

void DownloadSession::Finish(DownloadOutcome outcome)
{
    if (m_onFinished) m_onFinished(outcome);
}

}  // namespace sonara4
