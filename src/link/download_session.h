#pragma once

#include <functional>
#include <string>

#include "base/translatable_text.h"
#include "base/user_prompts.h"
#include "data/dump_end_watch.h"
#include "link/capture_file.h"
#include "link/link_clock.h"
#include "link/link_prompts.h"
#include "link/link_state.h"
#include "link/serial_channel.h"

namespace sonara4 {

// StartDownload modes.
enum DownloadMode : int { kDownloadMode = 0, kRecoverMode = 1 };

// How a download ended.
enum class DownloadOutcome {
    Completed,  // the dump ended and the session file was written
    NoData,     // nothing arrived before the no-data time-out
    Stopped,    // Stop Download
    Aborted,    // Abort Dump
    LineLost,   // the device vanished; what was captured was kept
};

// What a download reports when it ends.
struct DownloadResult {
    DownloadOutcome outcome = DownloadOutcome::NoData;
    int capturedBytes = 0;    // bytes appended to the capture file
    std::string sessionFile;  // the session file written from the capture; empty when none was
    // The session file holds a dump that ended before the instrument finished it (the
    // line went, the user stopped it, or the data stopped in the middle of a line or of a
    // report): its last report is incomplete.
    bool incomplete = false;
};

// What the window's status line and the command-line tool say of such a last report.
std::string IncompleteReportText(int report);

// Messages when the device vanishes during a download.
inline constexpr const char* kLineLostMessage = SONARA4_TR_NOOP("Message", "Error : connection to the instrument lost.");
inline constexpr const char* kLineLostKeptMessage =
    SONARA4_TR_NOOP("Message", "The data received up to that moment has been kept.");

// Timer periods of a download, in milliseconds.
inline constexpr int kEndOfDumpMs = 1500;
inline constexpr int kProgressMs = 500;
inline constexpr int kNoDataMs = 10000;
inline constexpr int kNoDataManualMs = 15000;

// What the download status dialog shows for a count of captured bytes: records (60 bytes
// each) and the bar position, 0..20, which starts again after every 4000 records.
struct DownloadProgress {
    int records = 0;
    int position = 0;
    bool operator==(const DownloadProgress&) const = default;
};
DownloadProgress ProgressFor(int capturedBytes);

// The download session: starts a download, captures the bytes that arrive, watches for
// the end of the dump and for the no-data time-out, lets the user stop, and writes the
// session file from the capture. Its work ends there: the program hands the file to its
// session document, which lists and loads the reports.
//
// The constructor makes the session the channel's receive and error handler and the
// clock's timer handler.
class DownloadSession {
public:
    DownloadSession(LinkState& state, ISerialChannel& channel, ILinkClock& clock, IUserPrompts& prompts,
                    ILinkPrompts& linkPrompts);

    // Download (kDownloadMode) or Recover cleared data (kRecoverMode, after the caller
    // asked RecoverQuestion()).
    void StartDownload(int mode);
    // Timers 0, 1 and 2.
    void OnTimer(int id);
    // A receive event: appends what has arrived to the capture file while downloading.
    void ReceiveCapture();
    // The "Stop Download" button: asks first, then offers to keep what was received as a
    // session. An answer that comes after the download has ended is ignored.
    void StopDownload();
    // The "Abort Dump" button of the manual dump instructions.
    void AbortDump();
    // The channel lost its device.
    void OnChannelError(ChannelError error);

    // Bytes received in this download, whether already in the capture file or waiting in
    // memory for it; the end-of-dump rule watches this count.
    int CapturedBytes() const { return m_nCapturedBytes; }

    // Called once a download has ended, in whichever way, after everything it does.
    void SetFinishedHandler(std::function<void(const DownloadResult&)> handler) { m_onFinished = std::move(handler); }
    // Called with the path of the session file just written from the capture, while the
    // processing notice shows: the program hands the file to its session document there.
    void SetSessionFileHandler(std::function<void(const std::string&)> handler)
    {
        m_onSessionFile = std::move(handler);
    }

    // The question Recover cleared data asks before StartDownload(kRecoverMode).
    static std::string RecoverQuestion();

private:
    void EndOfDump();
    void NoDataTimeout();
    // Writes the session file from the capture and hands it on; false when it could not.
    bool HandOver();
    // Makes a session of what was received before the download ended early, when the
    // capture holds all of it; the session file, or empty.
    std::string KeepReceivedData();
    // Events ended the download: a Stop Download question still open is moot.
    void WithdrawStopQuestion();
    void BackupPreviousSession();
    void StopTimers();
    // Appends the waiting bytes to the capture file; keeps them all in memory when it
    // cannot be opened or written (a full disk), telling the user once. True when nothing
    // is left waiting.
    bool FlushPending();
    // A capture write failed: the cause is kept, and the user is told once per download.
    void CaptureFailed(const char* what, int error, MessageIcon icon);
    // At the end of a download: a last try to write what waits, and when that fails too,
    // the user is told and may save everything received in a file elsewhere. True when
    // the capture file holds all that was received.
    bool SecureReceivedData();
    std::string CapturePath() const;
    TransferProgress Transfer() const;
    std::string SessionFilePath() const;
    void Finish(DownloadOutcome outcome, std::string sessionFile = {}, bool incomplete = false);

    LinkState& m_state;
    ISerialChannel& m_channel;
    ILinkClock& m_clock;
    IUserPrompts& m_prompts;
    ILinkPrompts& m_linkPrompts;

    int m_nMode = kDownloadMode;
    unsigned m_nDownloadNumber = 0;     // counts downloads, so that a late answer can tell its own
    bool m_bStopQuestionOpen = false;   // "Confirm stop downloading ?" waits for its answer
    CaptureFile m_capture;
    DumpEndWatch m_dumpWatch;           // where the text received so far would be cut
    std::string m_strPending;           // received bytes not yet in the capture file
    bool m_bCaptureErrorShown = false;  // the capture-file message of this download was shown
    bool m_bInstructionsOpen = false;
    bool m_bReceivedEvent = false;      // a receive event came during this download
    int m_nCapturedBytes = 0;           // bytes received in this download (in the file or waiting)
    int m_nCaptureError = 0;            // errno value of the last failed capture write
    int m_nLastSeenBytes = 0;           // m_nCapturedBytes at the previous end-of-dump check
    int m_nProgressTicks = 0;           // progress timer ticks since the download started

    std::function<void(const DownloadResult&)> m_onFinished;
    std::function<void(const std::string&)> m_onSessionFile;
};

}  // namespace sonara4
