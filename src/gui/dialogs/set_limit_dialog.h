#pragma once

#include <string>
#include <vector>

#include <QtWidgets/QDialog>

#include "ui/limits_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace sonara4 {

// "Set Limit": an upper and a lower limit per channel, edited on the session's limit
// texts (m_lowerLimits, m_upperLimits, one per channel). The controls are named channel,
// upperCheck, upperEdit, lowerCheck and lowerEdit.
class CSetLimitDlg : public QDialog {
    Q_OBJECT
public:
    CSetLimitDlg(std::vector<std::string>& lowerLimits, std::vector<std::string>& upperLimits,
                 const std::vector<std::string>& channelNames, QWidget* parent = nullptr);

    void accept() override;

private:
    void ReadControls();
    void ShowFields();
    void OnCheckClicked();
    void OnChannelChosen(int channel);

    SetLimitForm m_form;
    QComboBox* m_pChannel;
    QCheckBox* m_pUpperCheck;
    QLineEdit* m_pUpperEdit;
    QCheckBox* m_pLowerCheck;
    QLineEdit* m_pLowerEdit;
    QLabel* m_pProblem;
};

}  // namespace sonara4
