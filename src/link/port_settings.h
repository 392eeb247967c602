#pragma once

#include <string>

namespace sonara4 {

// The serial port settings, in the order port.ini is written.
struct PortSettings {
    int m_nComPort = 0;        // 1..4 for "COM1".."COM4"
    int m_nBaudRate = 0;       // bits per second
    int m_nDataBits = 0;       // 7 or 8
    int m_nStopBits = 0;       // 0 one, 1 one and a half, 2 two
    int m_nParity = 0;         // 0 none, 1 odd, 2 even
    std::string m_strFlowCtrl; // "H" hardware, "S" software (XON/XOFF), "N" none
    bool m_bAutoDetect = true; // Connect searches ports and speeds

    bool operator==(const PortSettings&) const = default;
};

}  // namespace sonara4
