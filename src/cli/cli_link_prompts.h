#pragma once

#include <ostream>
#include <string>

#include "link/link_prompts.h"

namespace sonara4::cli {

// The link's windows on the command line: notices and the download progress go to the
// error stream; the model choice answers with the model given on the command line.
class CliLinkPrompts : public ILinkPrompts {
public:
    CliLinkPrompts(std::ostream& err, std::string model, bool interactive)
        : m_err(err), m_model(std::move(model)), m_interactive(interactive)
    {
    }

    void ShowRetryNotice() override;
    void CloseRetryNotice() override {}
    std::string ChooseModel() override { return m_model; }
    // Nobody to ask: a file of its own in the temporary folder ($TMPDIR or /tmp).
    std::string ChooseRescueFile() override;
    void ShowBusyPointer(int) override {}
    void ShowDownloadStatus() override {}
    void UpdateDownloadStatus(int records, int position) override;
    void CloseDownloadStatus() override;
    void UpdateTransfer(const TransferProgress& progress) override;
    void ShowActivity(const std::string& text) override;
    void ShowManualDumpInstructions() override;
    void CloseManualDumpInstructions() override {}
    void ShowProcessingNotice() override;
    void CloseProcessingNotice() override {}
    void SetStatusPane(LinkStatus, const std::string&) override {}
    void SetWindowTitle(const std::string&) override {}

    // The progress line: "Records downloaded: N [####....]" with a bar of 20 places.
    static std::string ProgressLine(int records, int position);

private:
    std::ostream& m_err;
    std::string m_model;
    bool m_interactive;           // the error stream is a terminal: redraw one line
    // Shows a progress line: redrawn in place on a terminal, a line of its own otherwise.
    void ShowLine(const std::string& line);

    int m_lastRecords = -1;
    int m_lastPosition = -1;
    std::string m_lastLine;
    bool m_lineOpen = false;
};

}  // namespace sonara4::cli
