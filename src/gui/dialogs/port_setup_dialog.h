#pragma once

#include <string>

#include <QtWidgets/QDialog>

#include "link/port_settings.h"
#include "base/user_prompts.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace sonara4 {

// "Port Setup": the serial port and speed, or the search ("Auto detect"). The boxes are
// named port, baudRate, dataBits, parity, stopBits, flowCtrl and the check box
// autoDetect. Ticking "Auto detect" changes settings at once; OK reads the box texts into
// settings and writes port.ini in workDir.
class CPortSetupDlg : public QDialog {
    Q_OBJECT
public:
    CPortSetupDlg(PortSettings& settings, std::string workDir, IUserPrompts& prompts,
                  QWidget* parent = nullptr);

    void accept() override;

private:
    void OnAutoDetectClicked(bool checked);
    void UpdatePortBoxes();
    void ShowDevice();

    PortSettings& m_settings;
    std::string m_strWorkDir;
    IUserPrompts& m_prompts;

    QComboBox* m_pPort;
    QCheckBox* m_pAutoDetect;
    QComboBox* m_pBaudRate;
    QComboBox* m_pDataBits;
    QComboBox* m_pParity;
    QComboBox* m_pStopBits;
    QComboBox* m_pFlowCtrl;
    QLabel* m_pDevice;
};

}  // namespace sonara4
