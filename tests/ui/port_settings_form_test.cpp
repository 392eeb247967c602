/*
 * Checks the port dialog as three steps on plain data: OpenPortSetupForm turns PortSettings into
 * box texts, ApplyPortSetupForm reads the texts back into the settings, and ConfirmPortSetupForm
 * also writes port.ini and reports a failure through the prompts. The settings hold codes while
 * the form holds the words shown, so stop code 1 is "1,5" and parity code 2 is "Even". Port and
 * speed accept typed text, whereas stop bits, parity and flow control change only on an exact item
 * text.
 */
#include "ui/port_settings_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

// The stop and parity arguments are codes, not the numbers shown in the boxes: stop 0 means one
// stop bit.
PortSettings Settings(int port, int speed, int bits, int stop, int parity, const char* flow, bool autoDetect)
{
    PortSettings s;
    s.m_nComPort = port;
    s.m_nBaudRate = speed;
    s.m_nDataBits = bits;
    s.m_nStopBits = stop;
    s.m_nParity = parity;
    s.m_strFlowCtrl = flow;
    s.m_bAutoDetect = autoDetect;
    return s;
}

TEST(PortSetupFormTest, OpeningSelectsTheItemOfEachSetting)
{
    const PortSetupForm form = OpenPortSetupForm(Settings(3, 600, 7, 1, 2, "S", false));
    EXPECT_EQ(form.port, "COM3");
    EXPECT_EQ(form.baudRate, "600");
    EXPECT_EQ(form.dataBits, "7");
    EXPECT_EQ(form.stopBits, "1,5");
    EXPECT_EQ(form.parity, "Even");
    EXPECT_EQ(form.flowCtrl, "Software(Xon/Xoff)");
    EXPECT_FALSE(form.autoDetect);
    EXPECT_TRUE(form.PortBoxesEnabled());

    // With auto-detect on, the port boxes are disabled but still filled from the settings.
    const PortSetupForm other = OpenPortSetupForm(Settings(2, 19200, 8, 0, 1, "N", true));
    EXPECT_EQ(other.port, "COM2");
    EXPECT_EQ(other.stopBits, "1");
    EXPECT_EQ(other.parity, "Odd");
    EXPECT_EQ(other.flowCtrl, "None");
    EXPECT_TRUE(other.autoDetect);
    EXPECT_FALSE(other.PortBoxesEnabled());
}

TEST(PortSetupFormTest, ValuesOutsideTheListsLeaveTheBoxEmptyButFlowShowsItsFirstItem)
{
    // What a first start with a port.ini of unknown speed, or a typed port, gives.
    const PortSetupForm form = OpenPortSetupForm(Settings(7, 0, 9, 5, 3, "X", true));
    EXPECT_EQ(form.port, "");
    EXPECT_EQ(form.baudRate, "");
    EXPECT_EQ(form.dataBits, "");
    EXPECT_EQ(form.stopBits, "");
    EXPECT_EQ(form.parity, "");
    // Flow control has no empty state: the unknown "X" shows the same item as "S".
    EXPECT_EQ(form.flowCtrl, "Software(Xon/Xoff)");
}

TEST(PortSetupFormTest, OkReadsTheBoxTexts)
{
    struct Case {
        const char* port;
        const char* speed;
        int wantPort;
        int wantSpeed;
    };
    // The port number is read after the "M" and ends at the first character that is no digit, so
    // "XM12Y" gives 12. A text without a leading number gives 0 and is not refused.
    const Case cases[] = {
        {"COM7", "300", 7, 300},      // typed port, speed the reader will not know again
        {"COM2", "57600", 2, 57600},  // any typed speed is taken
        {"5", "fast", 5, 0},          // no "M": the whole text; a speed that is no number
        {"COM", "", 0, 0},            // no number after the "M"
        {"XM12Y", "9600 bps", 12, 9600},
    };
    for (const Case& c : cases) {
        PortSetupForm form = OpenPortSetupForm(Settings(1, 9600, 8, 0, 0, "H", false));
        form.port = c.port;
        form.baudRate = c.speed;
        PortSettings s = Settings(1, 9600, 8, 0, 0, "H", false);
        ApplyPortSetupForm(form, s);
        EXPECT_EQ(s.m_nComPort, c.wantPort) << c.port;
        EXPECT_EQ(s.m_nBaudRate, c.wantSpeed) << c.speed;
    }
}

TEST(PortSetupFormTest, OkChangesBitStopParityAndFlowOnlyForExactItemTexts)
{
    PortSettings s = Settings(1, 9600, 8, 2, 1, "S", false);
    PortSetupForm form = OpenPortSetupForm(s);
    form.stopBits = "1,5";
    form.parity = "None";
    form.flowCtrl = "Hardware";
    form.dataBits = "7";
    form.autoDetect = true;
    ApplyPortSetupForm(form, s);
    EXPECT_EQ(s.m_nStopBits, 1);
    EXPECT_EQ(s.m_nParity, 0);
    EXPECT_EQ(s.m_strFlowCtrl, "H");
    EXPECT_EQ(s.m_nDataBits, 7);
    EXPECT_TRUE(s.m_bAutoDetect);

    // Near misses of the item texts: a point for the comma, a small first letter, nothing at all.
    // The values set by the first call must survive them.
    form.stopBits = "1.5";
    form.parity = "none";
    form.flowCtrl = "";
    ApplyPortSetupForm(form, s);
    EXPECT_EQ(s.m_nStopBits, 1);
    EXPECT_EQ(s.m_nParity, 0);
    EXPECT_EQ(s.m_strFlowCtrl, "H");
}

TEST(PortSetupFormTest, ConfirmWritesPortIniWithTypedValues)
{
    testing::TempDir dir;
    testing::RecordingPrompts prompts;
    PortSettings s = Settings(2, 9600, 8, 0, 0, "H", true);
    PortSetupForm form = OpenPortSetupForm(s);
    form.autoDetect = false;
    form.port = "COM7";
    form.baudRate = "300";
    // An ASSERT, because the file compared below is there only if this succeeded.
    ASSERT_TRUE(ConfirmPortSetupForm(form, s, dir.dir(), prompts));
    EXPECT_TRUE(prompts.messages.empty());
    // The file holds readable values and not the codes: stop code 0 is written as 1 and parity
    // code 0 as N.
    EXPECT_EQ(testing::ReadBytes(dir.file("port.ini")),
              "AUTODETECT=0\r\nCOM= COM7\r\nBAUDRATE= 300\r\nPARITY= N\r\nNUMBIT= 8\r\n"
              "BITSTOP= 1\r\nFLOW_CTRL= H\r\n");
}

TEST(PortSetupFormTest, ConfirmKeepsTheValuesWhenPortIniCannotBeWritten)
{
    testing::TempDir dir;
    testing::RecordingPrompts prompts;
    PortSettings s = Settings(2, 9600, 8, 0, 0, "H", true);
    PortSetupForm form = OpenPortSetupForm(s);
    form.port = "COM4";
    EXPECT_FALSE(ConfirmPortSetupForm(form, s, dir.file("missing") + "/", prompts));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Error : fail saving port configuration.\n" + dir.file("missing") +
                                                         "/port.ini: a folder on the way does not exist"});
    // The settings take port 4 from the form although the save failed and the call returned false;
    // they do not go back to port 2.
    EXPECT_EQ(s.m_nComPort, 4);
}

}  // namespace
}  // namespace sonara4
