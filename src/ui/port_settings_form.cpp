#include "ui/port_settings_form.h"

#include <iterator>

#include "app/settings_files.h"
#include "base/numeric_value.h"
#include "base/text_slices.h"

namespace sonara4 {

namespace {

// The item for a code that indexes a list, or "" when the code is outside it.
template <std::size_t N>
std::string ItemAt(const char* const (&items)[N], int code)
{
    return code >= 0 && code < static_cast<int>(N) ? items[code] : "";
}

// The index of text among the items, or -1 when it is none of them exactly.
template <std::size_t N>
int IndexOf(const char* const (&items)[N], const std::string& text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == items[i]) return static_cast<int>(i);
    return -1;
}

// Parity and flow control are coded in another order than their lists show them.
constexpr int kParityCodeOfItem[] = {1, 2, 0};  // "Odd", "Even", "None"
constexpr const char* kFlowLetterOfItem[] = {"S", "H", "N"};

}  // namespace

PortSetupForm OpenPortSetupForm(const PortSettings& s)
{
    PortSetupForm form;
    form.port = ItemAt(kPortItems, s.m_nComPort - 1);

    const std::string speed = std::to_string(s.m_nBaudRate);
    form.baudRate = IndexOf(kBaudRateItems, speed) >= 0 ? speed : "";
    const std::string bits = std::to_string(s.m_nDataBits);
    form.dataBits = IndexOf(kDataBitsItems, bits) >= 0 ? bits : "";

    form.stopBits = ItemAt(kStopBitsItems, s.m_nStopBits);
    for (int i = 0; i < static_cast<int>(std::size(kParityCodeOfItem)); ++i)
        if (kParityCodeOfItem[i] == s.m_nParity) form.parity = kParityItems[i];

    form.flowCtrl = kFlowCtrlItems[0];
    for (int i = 0; i < static_cast<int>(std::size(kFlowLetterOfItem)); ++i)
        if (s.m_strFlowCtrl == kFlowLetterOfItem[i]) form.flowCtrl = kFlowCtrlItems[i];

    form.autoDetect = s.m_bAutoDetect;
    return form;
}

void SetAutoDetect(PortSettings& settings, bool checked)
{
    settings.m_bAutoDetect = checked;
}

void ApplyPortSetupForm(const PortSetupForm& form, PortSettings& s)
{
    const int m = text::Find(form.port, 'M');
    s.m_nComPort = IntegerValue(m == text::npos ? form.port : text::Mid(form.port, m + 1));
    s.m_nBaudRate = IntegerValue(form.baudRate);
    s.m_nDataBits = IntegerValue(form.dataBits);

    if (const int i = IndexOf(kStopBitsItems, form.stopBits); i >= 0) s.m_nStopBits = i;
    if (const int i = IndexOf(kParityItems, form.parity); i >= 0) s.m_nParity = kParityCodeOfItem[i];
    if (const int i = IndexOf(kFlowCtrlItems, form.flowCtrl); i >= 0) s.m_strFlowCtrl = kFlowLetterOfItem[i];

    SetAutoDetect(s, form.autoDetect);
}

bool ConfirmPortSetupForm(const PortSetupForm& form, PortSettings& settings,
                          const std::string& workDir, IUserPrompts& prompts)
{
    ApplyPortSetupForm(form, settings);
    return writePortFile(workDir, settings, prompts);
}

}  // namespace sonara4
