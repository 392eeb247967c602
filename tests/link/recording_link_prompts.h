#pragma once

#include <functional>
#include <string>
#include <vector>

#include "link/link_prompts.h"

namespace sonara4::testing {

// ILinkPrompts for tests: records every call as a line of text, in order.
class RecordingLinkPrompts : public ILinkPrompts {
public:
    std::string rescueFile;            // the answer of ChooseRescueFile
    std::function<void()> onRescue;    // runs when ChooseRescueFile is asked
    void ShowRetryNotice() override { Log("retry shown"); }
    void CloseRetryNotice() override { Log("retry closed"); }
    std::string ChooseRescueFile() override
    {
        Log("rescue file asked");
        if (onRescue) onRescue();
        return rescueFile;
    }
    std::string ChooseModel() override
    {
        Log("model choice");
        return model;
    }
    void ShowBusyPointer(int) override {}
    void ShowDownloadStatus() override { Log("status shown"); }
    void UpdateDownloadStatus(int r, int p) override
    {
        records = r;
        position = p;
    }
    void CloseDownloadStatus() override { Log("status closed"); }
    void UpdateTransfer(const TransferProgress& p) override { transfers.push_back(p); }
    void ShowActivity(const std::string& text) override { activities.push_back(text); }
    void ShowManualDumpInstructions() override { Log("instructions shown"); }
    void CloseManualDumpInstructions() override { Log("instructions closed"); }
    void ShowProcessingNotice() override { Log("processing shown"); }
    void CloseProcessingNotice() override { Log("processing closed"); }
    void SetStatusPane(LinkStatus s, const std::string& text) override
    {
        status = s;
        statusText = text;
        Log("pane " + text);
    }
    void SetWindowTitle(const std::string& t) override { title = t; }

    bool Saw(const std::string& entry) const
    {
        for (const auto& e : log)
            if (e == entry) return true;
        return false;
    }
    // Position of an entry in the log, or -1.
    int IndexOf(const std::string& entry) const
    {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i] == entry) return static_cast<int>(i);
        return -1;
    }
    void Log(const std::string& entry) { log.push_back(entry); }

    std::string model = "SL4410";
    std::vector<std::string> log;
    std::vector<TransferProgress> transfers;
    std::vector<std::string> activities;
    int records = -1;
    int position = -1;
    LinkStatus status = LinkStatus::Disconnected;
    std::string statusText;
    std::string title;
};

}  // namespace sonara4::testing

#include "support/recording_prompts.h"

namespace sonara4::testing {

// RecordingPrompts that also writes each message, as "message <text>", into the log of a
// RecordingLinkPrompts, so tests can check the order of windows and messages.
class LoggedPrompts : public RecordingPrompts {
public:
    explicit LoggedPrompts(RecordingLinkPrompts& link) : m_link(link) {}
    void ShowMessage(const std::string& text, MessageIcon icon) override
    {
        m_link.Log("message " + text);
        RecordingPrompts::ShowMessage(text, icon);
    }

private:
    RecordingLinkPrompts& m_link;
};

}  // namespace sonara4::testing
