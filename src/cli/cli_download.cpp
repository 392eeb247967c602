// sonara4-cli download: connects, downloads the instrument's memory into SADumpFile.sal
// in the current directory and lists its reports.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <iostream>
#include <optional>

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_link_runtime.h"
#include "cli/report_list_output.h"
#include "app/session_document.h"
#include "link/download_session.h"

namespace sonara4::cli {
namespace {

const std::string kUsage = std::string(
    "Usage: sonara4-cli download [--revision new|old] [--port N --baud B [--model SL4410|SL4420]]\n"
    "                            [--recover] [--json]\n"
    "\n"
    "Connects to the instrument, downloads its memory and writes SADumpFile.sal in the\n"
    "current directory, then prints its report list (as 'list' does). Progress goes to\n"
    "stderr; Ctrl-C stops the download and keeps what was received as the session.\n"
    "Exit 0 when the dump came whole, 1 when nothing was received or no session file\n"
    "could be written, 3 when SADumpFile.sal was written but the dump was cut off before\n"
    "its end (the line went, Ctrl-C, or the data stopped for 3 s inside a line or a\n"
    "report): its last report is incomplete, and stderr says which.\n"
    "  --recover           Recover cleared data: start the dump by hand on the instrument\n") +
    kLinkOptionsUsage;

// Ctrl-C reaches the event loop through a pipe, so the download is stopped from the loop
// and never from inside the signal handler.
int g_interruptPipe[2] = {-1, -1};

// Does nothing but write(), which is allowed in a signal handler. When the pipe is full the byte
// is lost without harm, as unread ones already wake the loop.
void OnInterrupt(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_interruptPipe[1], &byte, 1);
}

// Turns SIGINT into a call of onInterrupt from the event loop for as long as the object lives. The
// pipe is global because a signal handler gets no context pointer, so only one watch may exist at
// a time.
class InterruptWatch {
public:
    explicit InterruptWatch(std::function<void()> onInterrupt)
    {
        // Non-blocking at both ends: the handler cannot hang on a full pipe, and the draining loop
        // below ends when the pipe is empty.
        if (::pipe2(g_interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        m_notifier = std::make_unique<QSocketNotifier>(g_interruptPipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [onInterrupt = std::move(onInterrupt)] {
            char buffer[16];
            // Emptied first, so several quick presses lead to one call and the notifier does not
            // fire again for old bytes.
            while (::read(g_interruptPipe[0], buffer, sizeof buffer) > 0) {
            }
            onInterrupt();
        });
        struct sigaction action {};
        // Installed last, when the pipe and its notifier are ready to take a byte.
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &m_previous);
    }
    ~InterruptWatch()
    {
        ::sigaction(SIGINT, &m_previous, nullptr);
        // By now the previous handler is back, so no signal writes to a closed pipe; the notifier
        // goes before the descriptor it watches.
        m_notifier.reset();
        for (int& fd : g_interruptPipe) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous {};
};

// Connects, starts the download and runs the event loop until the finished handler stores the
// outcome and ends the loop. The exit code then comes from that outcome and from what the document
// holds.
int RunDownload(const std::vector<std::string>& args)
{
    std::string error;
    const auto options = ParseLinkOptions(args, true, error);
    if (!options) return UsageError("download", error, kUsage);

    // Questions (Recover's warning, Ctrl-C's confirmation) are answered Yes: giving the
    // option or pressing Ctrl-C is the answer.
    LinkRuntime link(*options, true);
    if (link.connection.Connect() != ConnectOutcome::Connected) return kExitFailure;

    DownloadSession session(link.state, link.channel, link.clock, link.prompts, link.linkPrompts);
    SessionDocument document(link.state, link.prompts);
    // Gives the session file to the document, which the report list and the exit code are taken
    // from.
    session.SetSessionFileHandler([&](const std::string& path) { document.AdoptDownloadedFile(path); });
    std::optional<DownloadOutcome> outcome;
    bool incomplete = false;
    session.SetFinishedHandler([&](const DownloadResult& result) {
        outcome = result.outcome;
        incomplete = result.incomplete;
        QCoreApplication::exit(0);
    });
    // Declared after session, so it is destroyed first and its callback never reaches a dead
    // session.
    InterruptWatch interrupt([&] { session.StopDownload(); });

    if (options->recover) {
        if (!link.prompts.AskYesNo(DownloadSession::RecoverQuestion())) return kExitFailure;
        session.StartDownload(kRecoverMode);
    } else {
        session.StartDownload(kDownloadMode);
    }
    // If the session finished inside StartDownload, exit() came before the loop was running and
    // had no effect; exec() would then wait with nothing left to end it.
    if (!outcome) QCoreApplication::exec();
    link.connection.Disconnect();

    const bool haveData = document.HasData() && !document.ReportRows().empty();
    if (haveData) PrintReportList(document, options->json);
    // Tested before the normal result, so a cut-off dump gives 3 even when its report list is
    // empty.
    if (incomplete && document.HasData()) {
        std::cerr << IncompleteReportText(document.ReportCount()) << '\n';
        return kExitIncomplete;
    }
    // A completed download without a single report row still returns kExitFailure.
    return outcome == DownloadOutcome::Completed && haveData ? kExitOk : kExitFailure;
}

// Stands below kUsage because statics of one file are initialized in order, and the command copies
// that text.
const CommandRegistration kRegistration({"download", "download the instrument's memory into SADumpFile.sal", kUsage,
                                         RunDownload});

}  // namespace
}  // namespace sonara4::cli
