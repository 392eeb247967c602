#include "link/download_session.h"

#include <algorithm>
#include <filesystem>

#include "base/atomic_file_replacement.h"
#include "base/file_copy.h"
#include "base/file_problem.h"
#include "base/text_file_writer.h"
#include "base/translatable_text.h"
#include "data/dump_frame.h"
#include "link/instrument_protocol.h"

namespace sonara4 {
namespace {

constexpr int kReadChunk = 1000;
constexpr const char* kKeptInMemoryMessage =
    SONARA4_TR_NOOP("Message", "The received data is kept in memory and written as soon as the file can take it.");
constexpr const char* kBackupFileName = "QZHelp.txt";
constexpr const char* kStopQuestion = SONARA4_TR_NOOP("Message", "Confirm stop downloading ?");

// What replaces "Dump Complete" when the data stopped where a dump cannot end.
std::string StalledDumpMessage(int report)
{
    if (report <= 0) return UiText("Message", "Dump incomplete: the data stopped for 3 s before the first report.");
    const std::string number = std::to_string(report);
    return FillArgs(UiText("Message", "Dump incomplete: the data stopped for 3 s inside report %1.\n"
                                      "The data received is kept, but report %1 is incomplete."),
                    {number});
}

}  // namespace

std::string IncompleteReportText(int report)
{
    return FillArgs(UiText("Message", "Report %1 is incomplete: the download was cut off before its end."),
                    {std::to_string(report)});
}

DownloadProgress ProgressFor(int capturedBytes)
{
    DownloadProgress progress;
    progress.records = std::max(0, capturedBytes) / 60;
    progress.position = progress.records / 200;
    if (progress.position > 20) progress.position %= 20;
    return progress;
}

std::string DownloadSession::RecoverQuestion()
{
    return UiText("Message", "You can recover cleared data only if you didn't overwrite it.\nDo you want to continue ?");
}

DownloadSession::DownloadSession(LinkState& state, ISerialChannel& channel, ILinkClock& clock,
                                 IUserPrompts& prompts, ILinkPrompts& linkPrompts)
    : m_state(state), m_channel(channel), m_clock(clock), m_prompts(prompts),
      m_linkPrompts(linkPrompts)
{
    m_channel.SetReceiveHandler([this] { ReceiveCapture(); });
    m_channel.SetErrorHandler([this](ChannelError error) { OnChannelError(error); });
    m_clock.SetTimerHandler([this](int id) { OnTimer(id); });
}

TransferProgress DownloadSession::Transfer() const
{
    // The progress timer is the download's clock: it ticks every kProgressMs from the start.
    return {m_nCapturedBytes, m_nProgressTicks * kProgressMs};
}

std::string DownloadSession::CapturePath() const { return m_state.m_strWorkDir + kCaptureFileName; }

void DownloadSession::StartDownload(int mode)
{
    m_nMode = mode;
    m_state.m_bDownloading = true;
    m_channel.Purge();
    ++m_nDownloadNumber;
    // A failure here is told by the first append, which tries again.
    m_capture.Create(CapturePath());
    m_dumpWatch.Reset(m_state.m_strModel, m_state.m_revision);
    m_strPending.clear();
    m_bCaptureErrorShown = false;
    m_bReceivedEvent = false;
    m_nLastSeenBytes = 1;
    m_nCapturedBytes = 0;
    m_nProgressTicks = 0;
    m_linkPrompts.UpdateDownloadStatus(0, 0);
    m_linkPrompts.UpdateTransfer({});
    m_linkPrompts.ShowDownloadStatus();
    if (mode == kRecoverMode) {
        m_bInstructionsOpen = true;
        m_linkPrompts.ShowManualDumpInstructions();
        m_clock.StartTimer(kNoDataTimer, kNoDataManualMs);
    } else {
        SendSequence(m_channel, m_clock, DumpStartRequest(m_state.m_revision, m_state.m_nCharDelay));
        // The pauses of the request keep events flowing: when the instrument has already
        // started sending, the no-data watch has been dropped and must not start again.
        if (m_state.m_bDownloading && !m_bReceivedEvent) m_clock.StartTimer(kNoDataTimer, kNoDataMs);
    }
    if (!m_state.m_bDownloading) return;  // ended while the request was being sent
    m_clock.StartTimer(kProgressTimer, kProgressMs);
}

void DownloadSession::ReceiveCapture()
{
    if (!m_state.m_bDownloading) return;  // left in the queue until the next purge
    m_bReceivedEvent = true;
    m_clock.StopTimer(kNoDataTimer);
    m_clock.StartTimer(kEndOfDumpTimer, kEndOfDumpMs);
    if (m_bInstructionsOpen) {
        m_bInstructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    if (m_state.m_revision == Revision::Old) m_linkPrompts.ShowDownloadStatus();

    char buffer[kReadChunk];
    for (;;) {
        const int count = m_channel.Read(buffer, kReadChunk);
        // Every byte but NUL is kept: a NUL would end the chunk as text and lose the rest.
        const std::size_t before = m_strPending.size();
        for (int i = 0; i < count; ++i) {
            if (buffer[i] == '\0') continue;
            m_strPending += buffer[i];
            ++m_nCapturedBytes;
        }
        m_dumpWatch.Feed(std::string_view(m_strPending).substr(before));
        if (count < kReadChunk) break;
    }
    FlushPending();
}

bool DownloadSession::FlushPending()
{
    if (m_strPending.empty()) return true;
    const bool wasOpen = m_capture.IsOpen();
    if (const int error = m_capture.Append(m_strPending)) {
        // The bytes stay in memory for the next event (a full disk: what did get written is
        // cut off again, so that the capture never holds a part of them twice). A capture
        // that is open, or was before this append, failed to write; else it failed to open.
        if (wasOpen || m_capture.IsOpen())
            CaptureFailed(SONARA4_TR_NOOP("Message", "unable to write dump_temp.txt"), error, MessageIcon::Error);
        else
            CaptureFailed(SONARA4_TR_NOOP("Message", "unable to open dump_temp.txt"), error, MessageIcon::None);
        return false;
    }
    m_strPending.clear();
    return true;
}

void DownloadSession::CaptureFailed(const char* what, int error, MessageIcon icon)
{
    m_nCaptureError = error;
    if (m_bCaptureErrorShown) return;
    // Set first: the message box lets further receive events run meanwhile.
    m_bCaptureErrorShown = true;
    m_prompts.ShowMessage(UiText("Message", what) + "\n" + FileProblemLine(CapturePath(), error) + "\n" +
                              UiText("Message", kKeptInMemoryMessage),
                          icon);
}

bool DownloadSession::SecureReceivedData()
{
    if (FlushPending()) return true;
    const std::string capture = CapturePath();
    m_prompts.ShowMessage(UiText("Message", "Error : the received data could not all be written to dump_temp.txt.") +
                              "\n" + FileProblemLine(capture, m_nCaptureError) + "\n" +
                              FillArgs(UiText("Message", "%1 bytes received are kept in memory."),
                                       {std::to_string(m_strPending.size())}),
                          MessageIcon::Error);
    std::string failed;
    while (m_prompts.AskYesNo(UiText("Message", "Do you want to save the received data in another file ?"))) {
        const std::string target = m_linkPrompts.ChooseRescueFile();
        if (target.empty()) continue;
        if (target == failed) break;  // the same place again would fail again
        // What reached the capture file (when there is one), then what is still in memory.
        std::FILE* in = m_capture.OpenForReading();
        AtomicFileReplacement rescue(target);
        int error = rescue.Open() ? 0 : rescue.Error();
        if (!error && in) error = CopyFileRange(in, 0, kToEndOfFile, rescue.Writer());
        if (in) std::fclose(in);
        if (!error) {
            rescue.Writer().Write(m_strPending);
            if (!rescue.Commit()) error = rescue.Error();
        }
        if (!error) {
            m_prompts.ShowMessage(FillArgs(UiText("Message", "The received data has been saved in %1."), {target}),
                                  MessageIcon::Information);
            m_strPending.clear();
            return false;
        }
        m_prompts.ShowMessage(UiText("Message", "Error : File not saved.") + "\n" + FileProblemLine(target, error),
                              MessageIcon::Exclamation);
        failed = target;
    }
    m_prompts.ShowMessage(UiText("Message", "The received data has not been saved."), MessageIcon::Warning);
    return false;
}

void DownloadSession::OnTimer(int id)
{
    if (!m_state.m_bDownloading) return;
    switch (id) {
    case kProgressTimer: {
        const DownloadProgress progress = ProgressFor(m_nCapturedBytes);
        m_linkPrompts.UpdateDownloadStatus(progress.records, progress.position);
        ++m_nProgressTicks;
        m_linkPrompts.UpdateTransfer(Transfer());
        break;
    }
    case kEndOfDumpTimer:
        if (m_nCapturedBytes == m_nLastSeenBytes)
            EndOfDump();
        else
            m_nLastSeenBytes = m_nCapturedBytes;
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
    m_state.m_bDownloading = false;
    StopTimers();
    WithdrawStopQuestion();
    FlushPending();
    const bool oldRevision = m_state.m_revision == Revision::Old;
    m_linkPrompts.UpdateDownloadStatus(ProgressFor(m_nCapturedBytes).records, 20);
    m_linkPrompts.UpdateTransfer(Transfer());
    // Silence ends every dump; one that stopped inside a line or a report is said to be cut.
    const bool cut = m_dumpWatch.Cut() != DumpCut::None;
    if (cut)
        m_prompts.ShowMessage(StalledDumpMessage(m_dumpWatch.Sections()), MessageIcon::Warning);
    else
        m_prompts.ShowMessage(UiText("Message", "Dump Complete"), MessageIcon::Information);
    if (oldRevision) SendSequence(m_channel, m_clock, ProgramZeroRequest(m_state.m_revision, m_state.m_nCharDelay));
    m_linkPrompts.CloseDownloadStatus();
    if (!SecureReceivedData()) {
        // The capture is incomplete: no session file is made from a part of the dump.
        if (!oldRevision)
            SendSequence(m_channel, m_clock, ProgramZeroRequest(m_state.m_revision, m_state.m_nCharDelay));
        Finish(DownloadOutcome::Completed);
        return;
    }
    BackupPreviousSession();
    m_linkPrompts.ShowProcessingNotice();
    if (!oldRevision) SendSequence(m_channel, m_clock, ProgramZeroRequest(m_state.m_revision, m_state.m_nCharDelay));
    const bool written = HandOver();
    m_linkPrompts.CloseProcessingNotice();
    Finish(DownloadOutcome::Completed, written ? SessionFilePath() : std::string(), cut);
}

void DownloadSession::BackupPreviousSession()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // In the working folder beside the session file, as every other file of a download.
    const fs::path backup = m_state.m_strWorkDir + kBackupFileName;
    fs::remove(backup, ec);
    // The previous download's session file, which this one is about to replace (only a
    // regular file: a pipe under that name would block the copy).
    if (RegularFileProblem(SessionFilePath()) == 0)
        fs::copy_file(SessionFilePath(), backup, fs::copy_options::overwrite_existing, ec);
}

std::string DownloadSession::SessionFilePath() const { return m_state.m_strWorkDir + kSessionFileName; }

bool DownloadSession::HandOver()
{
    std::FILE* capture = m_capture.OpenForReading();
    const int error = capture ? MakeSessionFile(capture, SessionFilePath(), m_state.m_strModel) : 0;
    if (capture) std::fclose(capture);
    if (!capture || error) {
        // The previous download's file must not be shown as if it were this one's; the
        // capture keeps the received bytes, and the user is told where.
        m_capture.Close();
        const std::string problem = capture ? FileProblemLine(SessionFilePath(), error)
                                            : FileProblemLine(CapturePath(), m_capture.Error());
        m_prompts.ShowMessage(UiText("Message", "Error : unable to open Dump File") + "\n" + problem + "\n" +
                                  FillArgs(UiText("Message", "The data received is kept in %1."), {CapturePath()}),
                              MessageIcon::Error);
        return false;
    }
    m_capture.Remove();
    if (m_onSessionFile) m_onSessionFile(SessionFilePath());
    return true;
}

std::string DownloadSession::KeepReceivedData()
{
    BackupPreviousSession();
    m_linkPrompts.ShowProcessingNotice();
    const bool written = HandOver();
    m_linkPrompts.CloseProcessingNotice();
    return written ? SessionFilePath() : std::string();
}

void DownloadSession::WithdrawStopQuestion()
{
    if (m_bStopQuestionOpen) m_prompts.WithdrawQuestion(UiText("Message", kStopQuestion));
}

void DownloadSession::NoDataTimeout()
{
    StopTimers();
    m_state.m_bDownloading = false;
    WithdrawStopQuestion();
    if (m_bInstructionsOpen) {
        m_bInstructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    if (m_state.m_revision == Revision::New)
        SendSequence(m_channel, m_clock, ProgramZeroRequest(m_state.m_revision, m_state.m_nCharDelay));
    m_prompts.ShowMessage(UiText("Message", "Warning: No data received.\nCause: Memory empty or comunication error"),
                          MessageIcon::Warning);
    m_linkPrompts.CloseDownloadStatus();
    Finish(DownloadOutcome::NoData);
}

void DownloadSession::StopDownload()
{
    if (!m_state.m_bDownloading || m_bStopQuestionOpen) return;
    const unsigned download = m_nDownloadNumber;
    m_bStopQuestionOpen = true;
    const bool yes = m_prompts.AskYesNo(UiText("Message", kStopQuestion));
    m_bStopQuestionOpen = false;
    // The download may have ended while the question was open: the answer is then moot.
    if (!yes || download != m_nDownloadNumber || !m_state.m_bDownloading) return;
    m_state.m_bDownloading = false;
    StopTimers();
    const bool secured = SecureReceivedData();
    m_linkPrompts.CloseDownloadStatus();
    if (m_bInstructionsOpen) {
        m_bInstructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    if (m_state.m_revision == Revision::Old)
        SendSequence(m_channel, m_clock, StopOutputRequest());
    else
        m_prompts.ShowMessage(UiText("Message", "Press start button on your instrument to stop sending data"),
                              MessageIcon::Information);
    if (!secured || m_nCapturedBytes == 0) {
        Finish(DownloadOutcome::Stopped);
        return;
    }
    // What came so far is the user's data: it may become a session, else it stays in the
    // capture file until the next download makes a new one.
    const bool keep = m_prompts.AskYesNo(
        FillArgs(UiText("Message", "%1 bytes were received before the stop.\n"
                                   "Do you want to keep them as a session ? Its last report will be marked incomplete.\n"
                                   "Otherwise they stay in %2 until the next download."),
                 {std::to_string(m_nCapturedBytes), CapturePath()}));
    Finish(DownloadOutcome::Stopped, keep ? KeepReceivedData() : std::string(), keep);
}

void DownloadSession::AbortDump()
{
    if (!m_state.m_bDownloading) return;
    m_state.m_bDownloading = false;
    StopTimers();
    WithdrawStopQuestion();
    if (m_state.m_revision == Revision::New) m_linkPrompts.CloseDownloadStatus();
    m_bInstructionsOpen = false;
    m_linkPrompts.CloseManualDumpInstructions();
    Finish(DownloadOutcome::Aborted);
}

void DownloadSession::OnChannelError(ChannelError)
{
    const bool wasConnected = m_state.m_bConnected;
    m_state.m_bConnected = false;
    m_linkPrompts.SetStatusPane(LinkStatus::Disconnected, StatusPaneText(LinkStatus::Disconnected));
    if (!m_state.m_bDownloading) {
        if (wasConnected) m_prompts.ShowMessage(UiText("Message", kLineLostMessage), MessageIcon::Error);
        return;
    }
    m_state.m_bDownloading = false;
    StopTimers();
    WithdrawStopQuestion();
    const bool captured = SecureReceivedData();
    if (m_bInstructionsOpen) {
        m_bInstructionsOpen = false;
        m_linkPrompts.CloseManualDumpInstructions();
    }
    m_linkPrompts.CloseDownloadStatus();
    if (m_nCapturedBytes == 0 || !captured) {
        m_prompts.ShowMessage(UiText("Message", kLineLostMessage), MessageIcon::Error);
        Finish(DownloadOutcome::LineLost);
        return;
    }
    // What arrived before the line went is kept as this download's session.
    m_prompts.ShowMessage(UiText("Message", kLineLostMessage) + "\n" + UiText("Message", kLineLostKeptMessage),
                          MessageIcon::Error);
    Finish(DownloadOutcome::LineLost, KeepReceivedData(), true);
}

void DownloadSession::Finish(DownloadOutcome outcome, std::string sessionFile, bool incomplete)
{
    m_capture.Close();
    const bool cut = incomplete && !sessionFile.empty();
    if (m_onFinished) m_onFinished(DownloadResult{outcome, m_nCapturedBytes, std::move(sessionFile), cut});
}

}  // namespace sonara4
