#pragma once

#include <string>
#include <vector>

namespace sonara4 {

// What the set-limit dialog shows for the selected channel: each limit's check box and
// edit text. An edit is enabled exactly while its box is ticked.
struct LimitFields {
    bool upperChecked = false;
    std::string upperText;
    bool lowerChecked = false;
    std::string lowerText;

    bool operator==(const LimitFields&) const = default;
};

// The set-limit dialog's decisions on the per-channel limit texts of the session
// (m_lowerLimits, m_upperLimits). The dialog shows `m_fields` and the selected channel, and
// tells this form what the user did. The texts are stored as typed once Problem() finds
// nothing wrong with them.
// Unticking a box and choosing another channel change the stored limits at once, so
// those changes remain when the dialog is cancelled; Cancel itself changes nothing.
class SetLimitForm {
public:
    SetLimitForm(std::vector<std::string>& lowerLimits, std::vector<std::string>& upperLimits);

    // Opening: channel 0 is selected and its limits are loaded.
    int Channel() const { return m_nChannel; }
    int ChannelCount() const;

    LimitFields m_fields;

    // A box was ticked or unticked (m_fields hold the new state): an unticked limit is
    // emptied for the selected channel at once.
    void CheckChanged();
    // Another channel chosen: the ticked limits are kept for the channel left, then the
    // new channel's limits are loaded.
    void SelectChannel(int channel);
    // What is wrong with the ticked limits of m_fields, in words, or empty when OK may
    // store them: a ticked limit must be a number (a unit after it, such as "dB", is
    // allowed), and with both ticked the upper one must be above the lower one.
    std::string Problem() const;
    // OK: the selected channel gets the ticked limits' texts, an unticked limit is emptied.
    void Accept();

private:
    void Load();
    std::string* Limit(std::vector<std::string>& limits) const;

    std::vector<std::string>& m_lowerLimits;
    std::vector<std::string>& m_upperLimits;
    int m_nChannel = 0;
};

}  // namespace sonara4
