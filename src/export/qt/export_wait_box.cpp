/*
 * Builds a small modeless note whose OK button accepts, and so hides, the dialog. Hiding does not
 * delete it, so the holder can show the same box again at the next export.
 */
#include "export/qt/export_wait_box.h"

#include <QtCore/QCoreApplication>

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace sonara4 {

ExportWaitBox::ExportWaitBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("Export", "Export to excel"));
    setModal(false);
    auto* text = new QLabel(
        QCoreApplication::translate("Export", "Exporting operation could take some minutes: \nplease wait...."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

}  // namespace sonara4
