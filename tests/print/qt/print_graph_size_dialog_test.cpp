// The print-graph size dialog on real widgets (offscreen), and the whole command writing
// Sonara4.ini.
#include "print/qt/print_graph_size_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::TempDir;

TEST(PrintGraphSizeDialog, AutoAndCustomSwitchTheEdits)
{
    // Starting from a custom size that differs from the automatic one shows whether the edits hold
    // the size passed in or a default.
    PrintGraphSize custom;
    custom.type = PrintGraphType::Custom;
    custom.lengthText = "2800";
    custom.widthText = "1900";
    PrintGraphSizeDialog dialog(nullptr, custom);
    EXPECT_EQ(dialog.windowTitle(), "Sonara4");
    EXPECT_TRUE(dialog.CustomButton()->isChecked());
    EXPECT_TRUE(dialog.WidthEdit()->isEnabled());
    EXPECT_EQ(dialog.WidthEdit()->text(), "1900");
    EXPECT_EQ(dialog.LengthEdit()->text(), "2800");

    // Auto fills in its own 2970 by 2100 and locks both edits, so the custom numbers are
    // overwritten on screen.
    dialog.AutoButton()->click();
    EXPECT_FALSE(dialog.WidthEdit()->isEnabled());
    EXPECT_FALSE(dialog.LengthEdit()->isEnabled());
    EXPECT_EQ(dialog.LengthEdit()->text(), "2970");
    EXPECT_EQ(dialog.WidthEdit()->text(), "2100");
    EXPECT_EQ(dialog.Size().type, PrintGraphType::Auto);

    // Going back to custom leaves the edits empty; neither the automatic size nor the 2800 by 1900
    // given at the start returns.
    dialog.CustomButton()->click();
    EXPECT_TRUE(dialog.LengthEdit()->isEnabled());
    EXPECT_EQ(dialog.LengthEdit()->text(), "");
    EXPECT_EQ(dialog.WidthEdit()->text(), "");
}

TEST(PrintGraphSizeDialog, SizesShowTheirUnitAndTooSmallOrEmptyOnesAreRefusedSayingTheSmallest)
{
    PrintGraphSizeDialog dialog(nullptr, PrintGraphSize{});
    // The unit labels are looked up by object name, so renaming the widgets breaks this test even
    // when the dialog looks the same.
    for (const char* name : {"widthUnit", "lengthUnit"}) {
        const auto* unit = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_EQ(unit->text(), "printer dots");
    }
    // The last two pairs miss one limit by a single dot while the other side is large enough, so
    // width and length are each shown to be checked on their own.
    const struct {
        const char *width, *length;
    } refused[] = {{"", ""}, {"1500", "1000"}, {"1799", "2970"}, {"2100", "1999"}};
    dialog.CustomButton()->click();
    // The dialog has to be shown first, otherwise the visibility check below could not tell a
    // refused size, which keeps it open, from an accepted one.
    dialog.show();
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.length);
        dialog.WidthEdit()->setText(QString::fromLatin1(c.width));
        dialog.LengthEdit()->setText(QString::fromLatin1(c.length));
        QString told;
        // Queued before accept(), because the message box blocks inside it; the timer fires in the
        // box's own event loop, reads the text and closes it.
        QTimer::singleShot(0, [&told] {
            auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            told = box->text();
            box->accept();
        });
        dialog.accept();
        EXPECT_TRUE(told.contains("smallest page is 1800 wide and 2000 long")) << told.toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Both limits count as allowed: exactly 1800 by 2000 passes. No timer is queued here, as no
    // box is expected.
    dialog.WidthEdit()->setText(QStringLiteral("1800"));
    dialog.LengthEdit()->setText(QStringLiteral("2000"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(PrintGraphSizeDialog, OkWritesTheSizeKeepingTheFileOtherLinesCancelChangesNothing)
{
    TempDir dir;
    const std::string ini = dir.Write("Sonara4.ini", "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=AUTO\r\nOTHER=1\r\n");
    testing::RecordingPrompts prompts;
    // EditPrintGraphSize returns only when its dialog closes, so the user's steps must be queued
    // before the call.
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<PrintGraphSizeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->CustomButton()->click();
        d->WidthEdit()->setText("1900");
        d->LengthEdit()->setText("2800");
        d->accept();
    });
    const PrintGraphSize chosen = EditPrintGraphSize(nullptr, ini, prompts);
    EXPECT_EQ(chosen.type, PrintGraphType::Custom);
    EXPECT_EQ(chosen.Width(), 1900);
    // The type line is changed in place and the two sizes go in right after it, before OTHER. The
    // comparison is byte for byte, so key spelling, line ends and the untouched lines all count.
    EXPECT_EQ(ReadBytes(ini), "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=2800\r\nWIDTH=1900\r\nOTHER=1\r\n");

    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<PrintGraphSizeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The second dialog opens with 1900, which it can only have from the file just written.
        EXPECT_EQ(d->WidthEdit()->text(), "1900");
        d->AutoButton()->click();
        d->reject();
    });
    // Auto was clicked before the cancel, so getting Custom back shows that the click was dropped
    // and the stored size returned.
    EXPECT_EQ(EditPrintGraphSize(nullptr, ini, prompts).type, PrintGraphType::Custom);
    EXPECT_NE(ReadBytes(ini).find("LENGHT=2800"), std::string::npos);
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace sonara4
