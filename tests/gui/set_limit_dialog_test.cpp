/*
 * Drives the limit dialog through its real widgets with simulated keys and clicks, then reads the
 * two vectors it was built on. The dialog writes its results into those vectors, one entry per
 * channel, so they show when an edit is stored: on switching channel, on unticking a box, or on an
 * OK that passes the checks. Each test gets a fresh fixture, so one test's edits do not reach the
 * next.
 */
#include "gui/dialogs/set_limit_dialog.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <string>
#include <vector>

namespace sonara4 {
namespace {

// Two channels, so that switching shows (the instruments themselves have one, "CH1").
class SetLimitDialogTest : public ::testing::Test {
protected:
    // Looks a widget up by its object name. The function returns a value, so it cannot use
    // ASSERT_NE; after a missing name the test goes on with a null pointer.
    template <typename T>
    T* Child(const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Selecting the old text first makes the typed keys replace it: 88.5 typed over 85 gives 88.5,
    // not a mix of both.
    void TypeInto(const char* editName, const QString& text)
    {
        auto* edit = Child<QLineEdit>(editName);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Declared before the dialog because members are built in order and the dialog is constructed
    // from both vectors.
    std::vector<std::string> lower{"", "40"};
    std::vector<std::string> upper{"85", ""};
    CSetLimitDlg dialog{lower, upper, {"CH1", "CH2"}};
};

TEST_F(SetLimitDialogTest, OpensOnTheFirstChannel)
{
    EXPECT_EQ(dialog.windowTitle(), "Set Limit");
    EXPECT_EQ(Child<QComboBox>("channel")->currentText(), "CH1");
    EXPECT_TRUE(Child<QCheckBox>("upperCheck")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("upperEdit")->text(), "85");
    EXPECT_TRUE(Child<QLineEdit>("upperEdit")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>("lowerCheck")->isChecked());
    EXPECT_FALSE(Child<QLineEdit>("lowerEdit")->isEnabled());
}

TEST_F(SetLimitDialogTest, SwitchingChannelsKeepsWhatWasTypedAndOkStoresTheSelectedOne)
{
    dialog.show();
    TypeInto("upperEdit", "88.5");
    auto* channel = Child<QComboBox>("channel");
    channel->setFocus();
    QTest::keyClick(channel, Qt::Key_Down);

    EXPECT_EQ(channel->currentText(), "CH2");
    // Leaving CH1 has already stored its typed limit, before OK is pressed.
    EXPECT_EQ(upper[0], "88.5");
    EXPECT_FALSE(Child<QCheckBox>("upperCheck")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("upperEdit")->text(), "");
    EXPECT_TRUE(Child<QCheckBox>("lowerCheck")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("lowerEdit")->text(), "40");

    // CH2 starts with its upper box unticked, so the box must be ticked before the edit can take
    // text.
    QTest::mouseClick(Child<QCheckBox>("upperCheck"), Qt::LeftButton);
    EXPECT_TRUE(Child<QLineEdit>("upperEdit")->isEnabled());
    TypeInto("upperEdit", "95");
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);

    EXPECT_EQ(upper, (std::vector<std::string>{"88.5", "95"}));
    EXPECT_EQ(lower, (std::vector<std::string>{"", "40"}));
}

TEST_F(SetLimitDialogTest, OkWithAWrongLimitSaysWhyAndKeepsWhatWasTyped)
{
    dialog.show();
    QTest::mouseClick(Child<QCheckBox>("lowerCheck"), Qt::LeftButton);
    TypeInto("upperEdit", "55");
    TypeInto("lowerEdit", "66");
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    auto* problem = Child<QLabel>("limitProblem");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), "The upper limit (55) must be above the lower limit (66).");
    EXPECT_EQ(Child<QLineEdit>("upperEdit")->text(), "55");
    EXPECT_EQ(upper[0], "85");  // nothing stored yet

    // The lower edit still holds 66, yet the message is about the text that is no number, not
    // about the order of the limits.
    TypeInto("upperEdit", "abc");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(problem->text(), "The upper limit \"abc\" is not a number.");
    EXPECT_EQ(upper[0], "85");

    TypeInto("upperEdit", "80");
    TypeInto("lowerEdit", "60");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(upper[0], "80");
    EXPECT_EQ(lower[0], "60");
}

// Unticking writes to the vector at once, so the rejection that follows does not bring 85 back.
TEST_F(SetLimitDialogTest, UntickThenCancelStillRemovesTheLimit)
{
    dialog.show();
    auto* check = Child<QCheckBox>("upperCheck");
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_FALSE(Child<QLineEdit>("upperEdit")->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(upper, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(lower, (std::vector<std::string>{"", "40"}));
}

// Unlike an untick, typed text waits in the edit until OK or a channel switch, so rejecting leaves
// 85 stored.
TEST_F(SetLimitDialogTest, CancelDropsATypedButUnconfirmedLimit)
{
    dialog.show();
    TypeInto("upperEdit", "70");
    dialog.reject();
    EXPECT_EQ(upper[0], "85");
}

}  // namespace
}  // namespace sonara4
