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

void CliLinkPrompts::UpdateDownloadStatus(int records, int position)
{
    if (records == lastRecords_ && position == lastPosition_) return;
    lastRecords_ = records;
    lastPosition_ = position;
    if (interactive_) {
        err_ << '\r' << ProgressLine(records, position) << std::flush;
        lineOpen_ = true;
    } else {
        err_ << ProgressLine(records, position) << '\n' << std::flush;
    }
}

void CliLinkPrompts::CloseDownloadStatus()
{
    if (lineOpen_) err_ << '\n' << std::flush;
    lineOpen_ = false;
    lastRecords_ = lastPosition_ = -1;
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
