/*
 * Shows two fixed steps and turns each way of leaving the window into the signal abortDumpClicked.
 * The window does not hide itself, so the receiver of the signal has to do it.
 */
#include "gui/dialogs/how_dump_dialog.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace sonara4 {

CHowDumpDlg::CHowDumpDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Activate the dump on your instrument"));
    setModal(false);
    auto* step1 = new QLabel(tr("1) Select  PROG 6 on your instrument ."), this);
    auto* step2 = new QLabel(
        tr("2) Press ARROW DOWN and START button simultaneously\n    on your instrument"), this);
    step1->setObjectName(QStringLiteral("step1"));
    step2->setObjectName(QStringLiteral("step2"));
    // Plain text keeps the line break and the indent of step 2 and shows markup characters as they
    // are.
    for (QLabel* step : {step1, step2}) step->setTextFormat(Qt::PlainText);

    auto* abort = new QPushButton(tr("Abort Dump"), this);
    abort->setObjectName(QStringLiteral("abortDump"));
    abort->setDefault(true);
    connect(abort, &QPushButton::clicked, this, &CHowDumpDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(step1);
    layout->addWidget(step2);
    layout->addSpacing(8);
    layout->addWidget(abort, 0, Qt::AlignHCenter);
}

// QDialog's close event also calls reject(); as the window is still visible afterwards, that event
// is ignored and the window stays.
void CHowDumpDlg::reject()
{
    // Abort Dump is the cancel button: the owner decides and closes the dialog.
    emit abortDumpClicked();
}

}  // namespace sonara4
