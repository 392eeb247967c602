#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/session_state.h"
#include "app/user_prompts.h"
#include "data/report.h"
#include "data/section_index.h"
#include "link/link_clock.h"
#include "link/link_prompts.h"
#include "link/serial_channel.h"

namespace sonara4 {

// StartDownload modes.
enum DownloadMode : int { kDownloadMode = 0, kRecoverMode = 1 };

// How a download ended.
enum class DownloadOutcome {
    Completed,  // the dump ended and was handed over to the session file
    NoData,     // nothing arrived before the no-data time-out
    Stopped,    // Stop Download
    Aborted,    // Abort Dump
    LineLost,   // the device vanished; what was captured was kept
};

// Messages when the device vanishes during a download.
inline constexpr const char* kLineLostMessage = "Error : connection to the instrument lost.";
inline constexpr const char* kLineLostKeptMessage = "The data received up to that moment has been kept.";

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
// the end of the dump and for the no-data time-out, lets the user stop, and hands the
// capture over to the session file, the report list and report 1.
//
// The constructor makes the session the channel's receive and error handler and the
// clock's timer handler.
class DownloadSession {
public:
    DownloadSession(SessionState& state, MainFrameState& frame, ISerialChannel& channel, ILinkClock& clock,
                    IUserPrompts& prompts, ILinkPrompts& linkPrompts);

    // Download (kDownloadMode) or Recover cleared data (kRecoverMode, after the caller
    // asked RecoverQuestion()).
    void StartDownload(int mode);
    // Timers 0, 1 and 2.
    void OnTimer(int id);
    // A receive event: appends what has arrived to the capture file while downloading.
    void ReceiveCapture();
    // The "Stop Download" button: asks first.
    void StopDownload();
    // The "Abort Dump" button of the manual dump instructions.
    void AbortDump();
    // The channel lost its device.
    void OnChannelError(ChannelError error);

    // Results of the last hand-over: the report list rows (three per section), the
    // report loaded (report 1) and the section index of the session file.
    const std::vector<std::string>& ReportRows() const { return m_reportRows; }
    const Report& LoadedReport() const { return m_report; }
    // The same, handed over without a copy (a history may hold a million rows); the
    // session keeps empty ones until the next hand-over.
    Report TakeLoadedReport() { return std::exchange(m_report, Report{}); }
    SectionIndex TakeIndex() { return std::exchange(m_index, SectionIndex{}); }

    // Called once a download has ended, in whichever way, after everything it does.
    void SetFinishedHandler(std::function<void(DownloadOutcome)> handler) { m_onFinished = std::move(handler); }
    // Called after the hand-over has loaded report 1, before the processing notice closes.
    void SetDataLoadedHandler(std::function<void()> handler) { m_onDataLoaded = std::move(handler); }

    // The question Recover cleared data asks before StartDownload(kRecoverMode).
    static const char* RecoverQuestion();

private:
    void EndOfDump();
    void NoDataTimeout();
    void HandOver();
    void BackupPreviousSession();
    void StopTimers();
    // Appends the waiting bytes to the capture file; keeps them in memory when it cannot
    // be opened. True when nothing is left waiting.
    bool FlushPending();
    std::string CapturePath() const;
    void Finish(DownloadOutcome outcome);

    SessionState& m_state;
    MainFrameState& m_frame;
    ISerialChannel& m_channel;
    ILinkClock& m_clock;
    IUserPrompts& m_prompts;
    ILinkPrompts& m_linkPrompts;

    int m_mode = kDownloadMode;
    std::string m_pending;            // received bytes not yet in the capture file
    bool m_captureErrorShown = false; // the capture-file message of this download was shown
    bool m_instructionsOpen = false;
    bool m_receivedEvent = false;     // a receive event came during this download

    std::vector<std::string> m_reportRows;
    Report m_report;
    SectionIndex m_index;
    std::function<void(DownloadOutcome)> m_onFinished;
    std::function<void()> m_onDataLoaded;
};

}  // namespace sonara4
