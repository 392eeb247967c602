/*
 * Holds the limit dialog's state between the fields on screen and the stored limit texts. Load
 * fills the fields from the selected channel, and the other methods write back through Limit,
 * which yields no target for a channel out of range. An empty stored text means that no limit is
 * set. Callers ask Problem before Accept, which does no checking itself.
 */
#include "ui/limits_form.h"

#include <cctype>
#include <optional>

#include "base/numeric_value.h"
#include "base/text_slices.h"

#include <algorithm>

namespace sonara4 {

// Both lists are held by reference, so they must outlive the form.
SetLimitForm::SetLimitForm(std::vector<std::string>& lowerLimits, std::vector<std::string>& upperLimits)
    : m_lowerLimits(lowerLimits), m_upperLimits(upperLimits)
{
    Load();
}

int SetLimitForm::ChannelCount() const
{
    // The shorter list counts, so that an index below this is valid in both.
    return static_cast<int>(std::min(m_lowerLimits.size(), m_upperLimits.size()));
}

std::string* SetLimitForm::Limit(std::vector<std::string>& limits) const
{
    return m_nChannel >= 0 && m_nChannel < ChannelCount() ? &limits[m_nChannel] : nullptr;
}

void SetLimitForm::Load()
{
    const auto load = [](const std::string* stored, bool& checked, std::string& text) {
        checked = stored && !stored->empty();
        text = checked ? *stored : std::string();
    };
    load(Limit(m_upperLimits), m_fields.upperChecked, m_fields.upperText);
    load(Limit(m_lowerLimits), m_fields.lowerChecked, m_fields.lowerText);
}

// A ticked box stores nothing yet; its text waits for SelectChannel or Accept.
void SetLimitForm::CheckChanged()
{
    if (!m_fields.upperChecked)
        if (std::string* upper = Limit(m_upperLimits)) upper->clear();
    if (!m_fields.lowerChecked)
        if (std::string* lower = Limit(m_lowerLimits)) lower->clear();
}

void SetLimitForm::SelectChannel(int channel)
{
    // The texts must be stored before the channel changes, because Load then overwrites the
    // fields.
    if (m_fields.upperChecked)
        if (std::string* upper = Limit(m_upperLimits)) *upper = m_fields.upperText;
    if (m_fields.lowerChecked)
        if (std::string* lower = Limit(m_lowerLimits)) *lower = m_fields.lowerText;
    m_nChannel = channel;
    Load();
}

namespace {

// The limit as a number, when its text begins with one (after blanks and a sign).
std::optional<double> LimitNumber(const std::string& text)
{
    const std::string trimmed = text::Trim(text);
    std::size_t i = 0;
    // After one optional sign and one optional point a digit must follow: "-.5 dB" passes, "dB 5"
    // does not.
    if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+')) ++i;
    if (i < trimmed.size() && trimmed[i] == '.') ++i;
    if (i >= trimmed.size() || !std::isdigit(static_cast<unsigned char>(trimmed[i]))) return std::nullopt;
    return NumericValue(trimmed);
}

}  // namespace

std::string SetLimitForm::Problem() const
{
    std::optional<double> upper;
    std::optional<double> lower;
    // The assignment inside the condition keeps the number for the comparison below; an unticked
    // limit stays without a value and skips it.
    if (m_fields.upperChecked && !(upper = LimitNumber(m_fields.upperText)))
        return "The upper limit \"" + m_fields.upperText + "\" is not a number.";
    if (m_fields.lowerChecked && !(lower = LimitNumber(m_fields.lowerText)))
        return "The lower limit \"" + m_fields.lowerText + "\" is not a number.";
    // Equal limits are refused too, such as 70 and 70.
    if (upper && lower && !(*upper > *lower))
        return "The upper limit (" + text::Trim(m_fields.upperText) + ") must be above the lower limit (" +
               text::Trim(m_fields.lowerText) + ").";
    return {};
}

void SetLimitForm::Accept()
{
    if (std::string* upper = Limit(m_upperLimits)) *upper = m_fields.upperChecked ? m_fields.upperText : "";
    if (std::string* lower = Limit(m_lowerLimits)) *lower = m_fields.lowerChecked ? m_fields.lowerText : "";
}

}  // namespace sonara4
