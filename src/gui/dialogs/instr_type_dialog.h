#pragma once

#include <string>

#include <QtWidgets/QDialog>

class QRadioButton;

namespace sonara4 {

// Model choice "Insert Instrument Type" for a connection without search. The button
// selected when OK is pressed gives the model; closing the dialog otherwise gives the
// first one, "SL4410".
class CInstrTypeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CInstrTypeDlg(QWidget* parent = nullptr);

    // "SL4410" or "SL4420", once the dialog has closed.
    std::string Model() const;

private:
    QRadioButton* m_pSL4410;
    QRadioButton* m_pSL4420;
};

}  // namespace sonara4
