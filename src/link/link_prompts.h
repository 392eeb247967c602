#pragma once

#include <string>

namespace sonara4 {

// State of the connection pane of the status bar.
enum class LinkStatus {
    Connected,     // green, "Connected to COM%d %d 8,N,1"
    Failed,        // red, "Error : connection failure"
    Disconnected,  // yellow, "Disconnected"
};

// What a running download has moved so far: bytes received and the time since it started.
struct TransferProgress {
    long long bytes = 0;
    int elapsedMs = 0;
    bool operator==(const TransferProgress&) const = default;
};

// The windows the instrument link shows besides messages and questions (which go through
// IUserPrompts). The desktop program implements them with modeless dialogs and the status
// bar, the command-line tool with stderr, tests with a recording fake. Every call happens
// on the user-interface thread and returns at once, except ChooseModel, which is modal.
class ILinkPrompts {
public:
    virtual ~ILinkPrompts() = default;

    // Retry notice "Instrument connection" / "Comunication error : retrying....".
    virtual void ShowRetryNotice() = 0;
    virtual void CloseRetryNotice() = 0;

    // Model choice "Insert Instrument Type": "SL4410" or "SL4420" (closing the dialog
    // without OK gives "SL4410").
    virtual std::string ChooseModel() = 0;

    // Pointer image of the connection wait: 1, 2 or 3 while searching, 0 the normal pointer.
    virtual void ShowBusyPointer(int image) = 0;

    // Download status "Download Status": shows the dialog (or brings it to the front)
    // without changing what it shows.
    virtual void ShowDownloadStatus() = 0;
    // Records downloaded in the number field, position 0..20 on the progress bar.
    virtual void UpdateDownloadStatus(int records, int position) = 0;
    virtual void CloseDownloadStatus() = 0;
    // Bytes, rate and time of the running download, about twice a second.
    virtual void UpdateTransfer(const TransferProgress& progress) = 0;
    // What the link is doing now, for the status bar (the port and speed a search is
    // trying); an empty text: nothing any more.
    virtual void ShowActivity(const std::string& text) = 0;

    // Manual dump instructions "Activate the dump on your instrument" with its "Abort Dump" button.
    virtual void ShowManualDumpInstructions() = 0;
    virtual void CloseManualDumpInstructions() = 0;

    // Processing notice "Processing info...please wait", painted at once when shown.
    virtual void ShowProcessingNotice() = 0;
    virtual void CloseProcessingNotice() = 0;

    // Connection pane: state and its text.
    virtual void SetStatusPane(LinkStatus status, const std::string& text) = 0;
    // Main window title, e.g. "Sonara4 - SL4420".
    virtual void SetWindowTitle(const std::string& title) = 0;

    // Where to save received data that the capture file could not take (a full disk): a
    // file the user chooses elsewhere, or empty when the user cancels.
    virtual std::string ChooseRescueFile() = 0;
};

// Texts of the connection pane.
std::string StatusPaneText(LinkStatus status, int comPort = 0, int baudRate = 0);

// "12,345 bytes received, 2.4 kB/s, 0:05" (the rate once some time has passed).
std::string TransferProgressText(const TransferProgress& progress);

// "Searching for the instrument: COM1 at 9600 baud..."
std::string SearchAttemptText(const std::string& port, int baudRate);

}  // namespace sonara4
