/*
 * Shows the settings of a QPrinter and writes them back when the user presses OK. The constructor
 * fills the controls from the printer, ShowFileRow and Browse touch only the controls, and
 * accept() is the one place that changes the printer. The printer list marks its PDF entry by
 * giving it no item data, and PdfChosen, the file row and accept() all go by that mark. The dialog
 * holds the printer by reference, so the printer must outlive it.
 */
#include "print/qt/printer_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sonara4 {

namespace {

// The papers offered; the printer's own paper is added when it is none of them.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::Letter, QPageSize::A3, QPageSize::A5,
                                              QPageSize::Legal};

}  // namespace

// Serves both as the text of the list entry and as the title of the file dialog in Browse.
QString CPrinterSetupDlg::PdfFileChoice() { return tr("Print to file (PDF)"); }

CPrinterSetupDlg::CPrinterSetupDlg(QPrinter& printer, QWidget* parent) : QDialog(parent), m_printer(printer)
{
    setWindowTitle(tr("Print Setup"));

    // The printers: the system's by name (item data), then the PDF file (no data).
    m_pPrinter = new QComboBox(this);
    m_pPrinter->setObjectName(QStringLiteral("printer"));
    for (const QString& name : QPrinterInfo::availablePrinterNames()) m_pPrinter->addItem(name, name);
    m_pPrinter->addItem(PdfFileChoice());
    // A printer without a name counts as printing to a file, which also covers a system with no
    // printer set up.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty();
    const int current = toFile ? m_pPrinter->count() - 1 : m_pPrinter->findData(printer.printerName());
    // findData gives -1 when the printer's name is not in the system's list; the last entry, the
    // PDF file, is then selected. With two system printers that is index 2 of 3 entries.
    m_pPrinter->setCurrentIndex(current >= 0 ? current : m_pPrinter->count() - 1);

    m_pFileLabel = new QLabel(tr("File:"), this);
    m_pFile = new QLineEdit(this);
    m_pFile->setObjectName(QStringLiteral("file"));
    m_pFile->setText(printer.outputFileName().isEmpty() ? QDir::home().filePath(QStringLiteral("Sonara4.pdf"))
                                                        : printer.outputFileName());
    m_pBrowse = new QPushButton(tr("Browse..."), this);
    m_pBrowse->setObjectName(QStringLiteral("browse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_pFile, 1);
    fileRow->addWidget(m_pBrowse);

    m_pPaper = new QComboBox(this);
    m_pPaper->setObjectName(QStringLiteral("paper"));
    for (const QPageSize::PageSizeId id : kPapers) m_pPaper->addItem(QPageSize::name(id), static_cast<int>(id));
    const QPageSize::PageSizeId paper = printer.pageLayout().pageSize().id();
    // Adding the printer's current paper when it is missing makes sure the lookup on the next line
    // finds an entry, so the dialog opens showing the paper in use.
    if (m_pPaper->findData(static_cast<int>(paper)) < 0) m_pPaper->addItem(QPageSize::name(paper), static_cast<int>(paper));
    m_pPaper->setCurrentIndex(m_pPaper->findData(static_cast<int>(paper)));

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    m_pPortrait = new QRadioButton(tr("&Portrait"), orientation);
    m_pLandscape = new QRadioButton(tr("&Landscape"), orientation);
    m_pPortrait->setObjectName(QStringLiteral("portrait"));
    m_pLandscape->setObjectName(QStringLiteral("landscape"));
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(m_pPortrait);
    orientationRow->addWidget(m_pLandscape);
    orientationRow->addStretch();
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? m_pLandscape : m_pPortrait)->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Printer:"), m_pPrinter);
    form->addRow(m_pFileLabel, fileRow);
    form->addRow(tr("P&aper:"), m_pPaper);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The call is virtual and so runs the override below, which applies the settings before
    // closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Change the printer and printing options"), this));
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);

    // Connected only now because filling the list above already changes its current index, at a
    // time when the file row's widgets did not exist yet. The direct call to ShowFileRow then sets
    // the first state.
    connect(m_pPrinter, &QComboBox::currentIndexChanged, this, &CPrinterSetupDlg::ShowFileRow);
    connect(m_pBrowse, &QPushButton::clicked, this, &CPrinterSetupDlg::Browse);
    ShowFileRow();
}

// True for the entry added without item data. Each system printer carries its name as data, so a
// new kind of entry without data would be taken for the PDF file.
bool CPrinterSetupDlg::PdfChosen() const { return m_pPrinter->currentData().isNull(); }

void CPrinterSetupDlg::ShowFileRow()
{
    // The file is asked only for printing to a file.
    const bool toFile = PdfChosen();
    m_pFileLabel->setVisible(toFile);
    m_pFile->setVisible(toFile);
    m_pBrowse->setVisible(toFile);
}

void CPrinterSetupDlg::Browse()
{
    const QString file = QFileDialog::getSaveFileName(this, PdfFileChoice(), m_pFile->text(),
                                                      tr("PDF files (*.pdf)"));
    // Cancelling the file dialog gives an empty name, and the path already in the edit is kept.
    if (!file.isEmpty()) m_pFile->setText(file);
}

void CPrinterSetupDlg::accept()
{
    if (PdfChosen()) {
        // A PDF needs a file name; without one the choice is not taken.
        if (m_pFile->text().trimmed().isEmpty()) {
            // Returns before the printer has been changed in any way, and the dialog stays open
            // for the name to be entered.
            m_pFile->setFocus();
            return;
        }
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_pFile->text().trimmed());
    } else {
        // The old file name has to go when a real printer is chosen: a name left here would keep
        // output going to a file, and ReportPrintCommand's PrintFileGuard takes a non-empty name
        // as the sign of a file job.
        m_printer.setOutputFileName(QString());
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(m_pPrinter->currentData().toString());
    }
    // Paper and orientation are applied after the output choice, for a PDF and a system printer
    // alike. The paper's item data is the page size id stored as an int, hence the cast back.
    m_printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(m_pPaper->currentData().toInt())));
    m_printer.setPageOrientation(m_pLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QDialog::accept();
}

}  // namespace sonara4
