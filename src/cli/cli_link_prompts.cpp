/*
 * Shows the progress and notices of the link as text on the error stream. Record count and bar
 * position arrive through UpdateDownloadStatus, which only stores them; the next UpdateTransfer
 * draws them together with the transfer text. ShowLine remembers the last line and whether it is
 * still open on a terminal, so that whatever ends the progress can first move to a new line.
 */
#include "cli/cli_link_prompts.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace sonara4::cli {

void CliLinkPrompts::ShowRetryNotice() { m_err << "Comunication error : retrying....\n" << std::flush; }

std::string CliLinkPrompts::ProgressLine(int records, int position)
{
    // The clamp keeps both repeat counts from going negative, which as size_t would ask for a huge
    // string. Position 5 gives 5 marks and 15 dots; 25 gives 20 marks and no dots.
    const int filled = std::clamp(position, 0, 20);
    return "Records downloaded: " + std::to_string(records) + " [" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(20 - filled), '.') + "]";
}

void CliLinkPrompts::ShowLine(const std::string& line)
{
    // An unchanged line is dropped, so a log file does not fill with repeats.
    if (line == m_lastLine) return;
    if (m_interactive) {
        // Carriage return, the line, and the rest of a longer earlier line erased.
        m_err << '\r' << line << "\x1b[K" << std::flush;
        m_lineOpen = true;
    } else {
        m_err << line << '\n' << std::flush;
    }
    m_lastLine = line;
}

void CliLinkPrompts::UpdateDownloadStatus(int records, int position)
{
    m_lastRecords = records;
    m_lastPosition = position;
}

void CliLinkPrompts::UpdateTransfer(const TransferProgress& progress)
{
    // Both values are -1 until the first status arrives, and are shown as 0.
    ShowLine(ProgressLine(std::max(m_lastRecords, 0), std::max(m_lastPosition, 0)) + "  " +
             TransferProgressText(progress));
}

void CliLinkPrompts::ShowActivity(const std::string& text)
{
    if (text.empty()) {
        if (m_lineOpen) m_err << '\n' << std::flush;
        m_lineOpen = false;
        // Forgetting the line lets the same text be shown again later.
        m_lastLine.clear();
        return;
    }
    ShowLine(text);
}

void CliLinkPrompts::CloseDownloadStatus()
{
    if (m_lineOpen) m_err << '\n' << std::flush;
    m_lineOpen = false;
    m_lastRecords = m_lastPosition = -1;
    m_lastLine.clear();
}

void CliLinkPrompts::ShowManualDumpInstructions()
{
    m_err << "1) Select  PROG 6 on your instrument .\n"
            "2) Press ARROW DOWN and START button simultaneously\n    on your instrument\n"
         << std::flush;
}

void CliLinkPrompts::ShowProcessingNotice()
{
    if (m_lineOpen) m_err << '\n';
    m_lineOpen = false;
    m_err << "Processing info...please wait\n" << std::flush;
}

std::string CliLinkPrompts::ChooseRescueFile()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp ? tmp : "/tmp";
    // The process id keeps commands running at the same time apart; within one process the name is
    // the same on every call.
    return folder + "/sonara4-received-" + std::to_string(::getpid()) + ".txt";
}

}  // namespace sonara4::cli
