/*
 * Installs a DialogTitleFit as event filter on the application and checks that three quite
 * different dialogs end up at least as wide as TitleBarWidthFor asks for their titles.
 */
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include "base/qt/dialog_title_fit.h"
#include "gui/dialogs/instr_type_dialog.h"

namespace sonara4 {
namespace {

TEST(DialogTitleFit, DialogsAreShownWideEnoughForTheirTitles)
{
    DialogTitleFit fit;
    qApp->installEventFilter(&fit);

    CInstrTypeDlg model;
    model.show();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Sonara4 Spreadsheet Export"), QStringLiteral("OK"));
    box.show();
    QDialog small;
    small.setWindowTitle(QStringLiteral("A rather long title for so small a dialog"));
    small.resize(120, 40);
    small.show();

    for (QWidget* dialog : {static_cast<QWidget*>(&model), static_cast<QWidget*>(&box), static_cast<QWidget*>(&small)}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        // The width is polled for up to two seconds, so the widening may come some time after show
        // has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->width() >= TitleBarWidthFor(*dialog); }, 2000));
    }
    // A fixed-size message box stays fixed at its new width.
    EXPECT_EQ(box.minimumWidth(), box.width());
    // Equal minimum and maximum widths are what makes a widget fixed in Qt, so both must follow
    // the new width.
    EXPECT_EQ(box.maximumWidth(), box.width());
    qApp->removeEventFilter(&fit);
}

}  // namespace
}  // namespace sonara4
