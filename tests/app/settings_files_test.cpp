/*
 * Checks the reading and writing of the two settings files, port.ini and Sonara4.ini, through real
 * files in a temporary folder. The port tests go through a fixture that writes the content, points
 * the session at the folder and hands back the settings read. Problems show up as recorded prompts
 * while the session still gets usable values, so the tests look at both.
 */
#include "app/settings_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::TempDir;

const char* const kDefaultMessage = "Error : port setup file not found.\nLoad default configuration (9600,N,8,1)";

struct PortFileTest : ::testing::Test {
    // Uses the fixture's state without resetting it, so a second call in one test starts from the
    // settings of the first.
    PortSettings Read(const std::string& content)
    {
        dir.Write("port.ini", content);
        state.m_strWorkDir = dir.dir();
        readPortFile(state, prompts);
        return state.m_port;
    }
    TempDir dir;
    SessionState state;
    RecordingPrompts prompts;
};

TEST_F(PortFileTest, WrittenFileReadsBackWithEverySpeedTheDialogOffers)
{
    for (int speed : kPortSpeeds) {
        PortSettings s;
        s.m_nComPort = 3;
        s.m_nBaudRate = speed;
        s.m_nDataBits = 7;
        s.m_nStopBits = 1;
        s.m_nParity = 2;
        s.m_strFlowCtrl = "S";
        s.m_bAutoDetect = false;
        ASSERT_TRUE(writePortFile(dir.dir(), s, prompts));
        state.m_strWorkDir = dir.dir();
        // Back to the defaults before reading, so a value that was never read cannot pass as a
        // match.
        state.m_port = PortSettings{};
        readPortFile(state, prompts);
        EXPECT_EQ(state.m_port, s) << speed;
    }
    EXPECT_TRUE(prompts.messages.empty());
    // These are the bytes of the last pass, with the last speed offered. The numbers are stored as
    // codes: port 3 as COM3, parity 2 as E and stop bits 1 as "1,5".
    EXPECT_EQ(ReadBytes(dir.file("port.ini")),
              "AUTODETECT=0\r\nCOM= COM3\r\nBAUDRATE= 19200\r\nPARITY= E\r\nNUMBIT= 7\r\nBITSTOP= 1,5\r\nFLOW_CTRL= S\r\n");
}

TEST_F(PortFileTest, FileNotEndingWithFlowControlGivesTheDefaultsButKeepsAutoDetect)
{
    const PortSettings p = Read("AUTODETECT=0\nBAUDRATE= 19200\n");
    EXPECT_EQ(prompts.messages, std::vector<std::string>{kDefaultMessage});
    // The one value that survives from the file; the speed of 19200 is given up for the default
    // 9600.
    EXPECT_FALSE(p.m_bAutoDetect);
    EXPECT_EQ(p.m_nComPort, 2);
    EXPECT_EQ(p.m_nBaudRate, 9600);
    EXPECT_EQ(p.m_nDataBits, 8);
    EXPECT_EQ(p.m_nStopBits, 0);
    EXPECT_EQ(p.m_nParity, 0);
    EXPECT_EQ(p.m_strFlowCtrl, "H");
}

TEST_F(PortFileTest, OtherOrderIsAcceptedWhenFlowControlComesLast)
{
    const PortSettings p = Read("BITSTOP= 2\nCOM= COM4\nBAUDRATE= 4800\nFLOW_CTRL= N\n");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(p.m_nComPort, 4);
    EXPECT_EQ(p.m_nBaudRate, 4800);
    EXPECT_EQ(p.m_nStopBits, 2);
    EXPECT_EQ(p.m_strFlowCtrl, "N");
}

TEST_F(PortFileTest, MissingOrEmptyFileGivesTheDefaultMessage)
{
    state.m_strWorkDir = dir.dir();
    // The first read finds no file, the second an empty one. Each must produce its own message.
    readPortFile(state, prompts);
    Read("");
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{kDefaultMessage, kDefaultMessage}));
}

TEST_F(PortFileTest, LongLinesAreTestedPieceByPiece)
{
    // 78 characters per piece: the key in the first piece, the value only in the second.
    const PortSettings p = Read("COM=" + std::string(74, ' ') + "COM3\nFLOW_CTRL= S\n");
    EXPECT_EQ(p.m_nComPort, 0);
    EXPECT_EQ(p.m_strFlowCtrl, "S");
}

TEST(SettingsFile, HandbookIsFoundOnEitherOfTheFirstTwoLines)
{
    struct Case { std::string content; std::string handbook; };
    // The third case has its key on line three, which is beyond the search: the handbook stays
    // empty and no message is shown.
    const Case cases[] = {
        {"HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=AUTO\r\n", "Help_Sonara4\\HomeSA4.htm"},
        {"[Sonara4]\r\nHANDBOOK=  Help/Home.htm  \r\n", "Help/Home.htm"},
        {"a\r\nb\r\nHANDBOOK=late.htm\r\n", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("Sonara4.ini", c.content);
        SessionState state;
        RecordingPrompts prompts;
        readSettingsFile(state, dir.path().string(), prompts);
        EXPECT_EQ(state.m_strWorkDir, dir.dir());
        EXPECT_EQ(state.m_strHandbook, c.handbook);
        EXPECT_TRUE(prompts.messages.empty());
    }
}

TEST(SettingsFile, MissingFileIsReportedAndStartUpGoesOn)
{
    TempDir dir;
    SessionState state;
    // A leftover value is planted to show that a failed read empties the handbook path and does
    // not keep the old one.
    state.m_strHandbook = "stale";
    RecordingPrompts prompts;
    readSettingsFile(state, dir.path().string(), prompts);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Unable to open Sonara4.ini"});
    EXPECT_EQ(state.m_strHandbook, "");
}

}  // namespace
}  // namespace sonara4
