#include "cli/cli_link_prompts.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace sonara4::cli {

void CliLinkPrompts::ShowRetryNotice() { err_ << "Comunication error : retrying....\n" << std::flush; }

std::string CliLinkPrompts::ProgressLine(int records, int position)
{
    const int filled = std::clamp(position, 0, 20);
    return "Records downloaded: " + std::to_string(records) + " [" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(20 - filled), '.') + "]";
}

void CliLinkPrompts::ShowLine(const std::string& line)
{
    if (line == lastLine_) return;
    if (interactive_) {
        // Carriage return, the line, and the rest of a longer earlier line erased.
        err_ << '\r' << line << "\x1b[K" << std::flush;
        lineOpen_ = true;
    } else {
        err_ << line << '\n' << std::flush;
    }
    lastLine_ = line;
}

void CliLinkPrompts::UpdateDownloadStatus(int records, int position)
{
    lastRecords_ = records;
    lastPosition_ = position;
}

void CliLinkPrompts::UpdateTransfer(const TransferProgress& progress)
{
    ShowLine(ProgressLine(std::max(lastRecords_, 0), std::max(lastPosition_, 0)) + "  " +
             TransferProgressText(progress));
}

void CliLinkPrompts::ShowActivity(const std::string& text)
{
    if (text.empty()) {
        if (lineOpen_) err_ << '\n' << std::flush;
        lineOpen_ = false;
        lastLine_.clear();
        return;
    }
    ShowLine(text);
}

void CliLinkPrompts::CloseDownloadStatus()
{
    if (lineOpen_) err_ << '\n' << std::flush;
    lineOpen_ = false;
    lastRecords_ = lastPosition_ = -1;
    lastLine_.clear();
}

void CliLinkPrompts::ShowManualDumpInstructions()
{
    err_ << "1) Select  PROG 6 on your instrument .\n"
            "2) Press ARROW DOWN and START button simultaneously\n    on your instrument\n"
         << std::flush;
}

void CliLinkPrompts::ShowProcessingNotice()
{
    if (lineOpen_) err_ << '\n';
    lineOpen_ = false;
    err_ << "Processing info...please wait\n" << std::flush;
}

std::string CliLinkPrompts::ChooseRescueFile()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp ? tmp : "/tmp";
    return folder + "/sonara4-received-" + std::to_string(::getpid()) + ".txt";
}

}  // namespace sonara4::cli
