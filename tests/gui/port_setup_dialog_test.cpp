/*
 * Drives the port settings dialog with real widgets and simulated keys and clicks, then checks
 * what reached the caller's settings and the disk. Each test adjusts the shared starting settings
 * or folder first, builds the dialog on them, and finds its widgets by object name. The dialog
 * works on the fixture's own settings object, so results are read back from there. Port and speed
 * arrive there with OK, while the auto-detect tick arrives at once.
 */
#include "gui/dialogs/port_setup_dialog.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <filesystem>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

class PortSetupDialogTest : public ::testing::Test {
protected:
    PortSetupDialogTest()
    {
        // Values are chosen so that a change shows: port 2 and speed 9600 differ from the 7 and
        // 300 typed later.
        settings.m_nComPort = 2;
        settings.m_nBaudRate = 9600;
        settings.m_nDataBits = 8;
        settings.m_nStopBits = 0;
        settings.m_nParity = 0;
        settings.m_strFlowCtrl = "H";
        settings.m_bAutoDetect = false;
    }

    template <typename T>
    T* Child(CPortSetupDlg& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Replaces the text of an editable box the way a user does: select all, type.
    static void Type(QComboBox* box, const QString& text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }

    // GoogleTest builds a new fixture for each test, so no port.ini from another test can be found
    // here.
    testing::TempDir dir;
    testing::RecordingPrompts prompts;
    PortSettings settings;
};

TEST_F(PortSetupDialogTest, OpensWithTheSettingsAndTheDeviceOfThePort)
{
    dir.Write("devices.ini", "COM2 = /dev/pts/77\n");
    CPortSetupDlg dialog(settings, dir.dir(), prompts);
    EXPECT_EQ(dialog.windowTitle(), "Port Setup");
    EXPECT_EQ(Child<QComboBox>(dialog, "port")->currentText(), "COM2");
    EXPECT_EQ(Child<QComboBox>(dialog, "baudRate")->currentText(), "9600");
    EXPECT_EQ(Child<QComboBox>(dialog, "parity")->currentText(), "None");
    EXPECT_EQ(Child<QComboBox>(dialog, "flowCtrl")->currentText(), "Hardware");
    EXPECT_TRUE(Child<QComboBox>(dialog, "port")->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(dialog, "parity")->isEnabled());
    EXPECT_TRUE(Child<QLabel>(dialog, "device")->text().contains("/dev/pts/77"));

    // devices.ini names a device for COM2 only, so this entry shows the label following the
    // selection to a port without a line there.
    Child<QComboBox>(dialog, "port")->setCurrentIndex(0);
    EXPECT_TRUE(Child<QLabel>(dialog, "device")->text().contains("/dev/ttyS0"));
}

TEST_F(PortSetupDialogTest, OkTakesATypedPortAndSpeedAndWritesPortIni)
{
    CPortSetupDlg dialog(settings, dir.dir(), prompts);
    dialog.show();
    Type(Child<QComboBox>(dialog, "port"), "COM7");
    Type(Child<QComboBox>(dialog, "baudRate"), "300");
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.m_nComPort, 7);
    EXPECT_EQ(settings.m_nBaudRate, 300);
    EXPECT_FALSE(settings.m_bAutoDetect);
    // Compared byte by byte, CRLF line ends included. The stored codes are translated on the way
    // out: stop bits 0 becomes "1" and parity 0 becomes "N".
    EXPECT_EQ(testing::ReadBytes(dir.file("port.ini")),
              "AUTODETECT=0\r\nCOM= COM7\r\nBAUDRATE= 300\r\nPARITY= N\r\nNUMBIT= 8\r\n"
              "BITSTOP= 1\r\nFLOW_CTRL= H\r\n");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PortSetupDialogTest, AutoDetectTakesEffectAtOnceAndStaysAfterCancel)
{
    CPortSetupDlg dialog(settings, dir.dir(), prompts);
    dialog.show();
    auto* autoDetect = Child<QCheckBox>(dialog, "autoDetect");
    // The key toggles the box as a keyboard user would, without OK being pressed.
    autoDetect->setFocus();
    QTest::keyClick(autoDetect, Qt::Key_Space);

    EXPECT_TRUE(settings.m_bAutoDetect);
    EXPECT_FALSE(Child<QComboBox>(dialog, "port")->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(dialog, "baudRate")->isEnabled());

    // Escape rejects the dialog, yet the tick stays in the settings object; port.ini is not
    // written.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(settings.m_bAutoDetect);
    EXPECT_EQ(settings.m_nComPort, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("port.ini")));
}

TEST_F(PortSetupDialogTest, UntickingAutoDetectEnablesThePortBoxes)
{
    // Set before the dialog is built, since the port box must already be disabled when it opens.
    settings.m_bAutoDetect = true;
    CPortSetupDlg dialog(settings, dir.dir(), prompts);
    EXPECT_FALSE(Child<QComboBox>(dialog, "port")->isEnabled());
    QTest::mouseClick(Child<QCheckBox>(dialog, "autoDetect"), Qt::LeftButton);
    EXPECT_FALSE(settings.m_bAutoDetect);
    EXPECT_TRUE(Child<QComboBox>(dialog, "port")->isEnabled());
    EXPECT_TRUE(Child<QComboBox>(dialog, "baudRate")->isEnabled());
}

}  // namespace
}  // namespace sonara4
