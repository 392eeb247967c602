#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace sonara4 {

// "Print Setup" (File > Printer setup...): the printer that Print uses, chosen among the
// system's printers and printing to a PDF file (always offered, also where no printer is
// set up), and its paper and orientation. OK applies the choice to the printer; Cancel
// leaves it as it was. Controls: printer, file, browse, paper, portrait, landscape.
class CPrinterSetupDlg : public QDialog {
    Q_OBJECT
public:
    CPrinterSetupDlg(QPrinter& printer, QWidget* parent = nullptr);

    // The printer list's entry that prints to a PDF file.
    static QString PdfFileChoice();

    void accept() override;

private:
    bool PdfChosen() const;
    void ShowFileRow();
    void Browse();

    QPrinter& m_printer;
    QComboBox* m_pPrinter;
    QLabel* m_pFileLabel;
    QLineEdit* m_pFile;
    QPushButton* m_pBrowse;
    QComboBox* m_pPaper;
    QRadioButton* m_pPortrait;
    QRadioButton* m_pLandscape;
};

}  // namespace sonara4
