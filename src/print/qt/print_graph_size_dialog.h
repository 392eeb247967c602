#pragma once

#include <QDialog>
#include <string>

#include "print/print_graph_size.h"

class QLineEdit;
class QRadioButton;

namespace sonara4 {

// "Print Graph Setting...": the page extent of printed graphs, AUTO (the printer's area)
// or CUSTOM with a width and a length in printer dots, each with its unit beside it.
class PrintGraphSizeDialog : public QDialog {
public:
    PrintGraphSizeDialog(QWidget* parent, const PrintGraphSize& size);

    PrintGraphSize Size() const;
    QRadioButton* AutoButton() const { return m_auto; }
    QRadioButton* CustomButton() const { return m_custom; }
    QLineEdit* WidthEdit() const { return m_width; }
    QLineEdit* LengthEdit() const { return m_length; }

    void accept() override;  // refuses a custom size below the smallest, saying the smallest

private:
    void ShowType(PrintGraphType type, bool clearCustom);

    QRadioButton* m_auto;
    QRadioButton* m_custom;
    QLineEdit* m_width;
    QLineEdit* m_length;
};

// The whole command: reads the size from the settings file at iniPath, shows the dialog
// and on OK writes the size back into the file (keeping its other lines). Returns the size
// now in force; prompts shows the file's messages.
PrintGraphSize EditPrintGraphSize(QWidget* parent, const std::string& iniPath, IUserPrompts& prompts);

}  // namespace sonara4
