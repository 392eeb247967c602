#pragma once

#include <string>

#include "link/port_settings.h"
#include "base/user_prompts.h"

namespace sonara4 {

// The items of the port settings dialog's boxes, each list in the order it is shown.
inline constexpr const char* kPortItems[] = {"COM1", "COM2", "COM3", "COM4"};
inline constexpr const char* kBaudRateItems[] = {"300", "600", "1200", "2400", "4800", "9600", "19200"};
inline constexpr const char* kDataBitsItems[] = {"7", "8"};
inline constexpr const char* kParityItems[] = {"Odd", "Even", "None"};
inline constexpr const char* kStopBitsItems[] = {"1", "1,5", "2"};
inline constexpr const char* kFlowCtrlItems[] = {"Software(Xon/Xoff)", "Hardware", "None"};

// What the port settings dialog shows: the text of each box and the "Auto detect" check.
// An empty text means the box has no selection.
struct PortSetupForm {
    std::string port;
    std::string baudRate;
    std::string dataBits;
    std::string parity;
    std::string stopBits;
    std::string flowCtrl;
    bool autoDetect = false;

    // The Port and Baud Rate boxes can be used only while the search is off.
    bool PortBoxesEnabled() const { return !autoDetect; }
};

// The dialog as it opens: each box shows the item that matches its setting, or nothing
// when the setting matches no item (the flow-control box then shows its first item).
PortSetupForm OpenPortSetupForm(const PortSettings& settings);

// "Auto detect" clicked: the search setting changes at once, for the running program,
// whether the dialog is then confirmed or cancelled.
void SetAutoDetect(PortSettings& settings, bool checked);

// OK: reads the box texts into settings. The port is the number after the first "M"
// (COM7 gives 7), the speed any number typed; the stop bits, parity and flow control
// change only for one of their exact item texts. No value is checked against the lists.
void ApplyPortSetupForm(const PortSetupForm& form, PortSettings& settings);

// OK as a whole: applies the form and writes port.ini in workDir. The new values stay in
// settings even when the file cannot be written (prompts then shows the failure).
bool ConfirmPortSetupForm(const PortSetupForm& form, PortSettings& settings,
                          const std::string& workDir, IUserPrompts& prompts);

}  // namespace sonara4
