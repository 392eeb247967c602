/*
 * Checks how a COM name becomes a device path: an environment variable wins, then devices.ini in
 * the given folder, then /dev/ttyS with the number less one, while a device path passes through
 * unchanged.
 */
#include "link/port_names.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::TempDir;

TEST(PortNames, EnvironmentThenDevicesFileThenTtyS)
{
    TempDir dir;
    dir.Write("devices.ini",
              "# serial adapters\n"
              "COM1 = /dev/ttyUSB0\r\n"
              "; COM3=/dev/commented\n"
              "COM2=/dev/serial/by-id/usb-FTDI-if00-port0\n"
              "COM12=/dev/pts/9\n");
    ::setenv("SONARA4_COM2", "/dev/pts/4", 1);
    ::setenv("SONARA4_COM4", "", 1);  // empty: not a mapping
    // The spaces around the equals sign and the \r at the line's end must not reach the path.
    EXPECT_EQ(ResolvePortName("COM1", dir.dir()), "/dev/ttyUSB0");
    EXPECT_EQ(ResolvePortName("COM2", dir.dir()), "/dev/pts/4");
    // The COM3 line is commented out, so 3 less one gives ttyS2.
    EXPECT_EQ(ResolvePortName("COM3", dir.dir()), "/dev/ttyS2");
    EXPECT_EQ(ResolvePortName("COM4", dir.dir()), "/dev/ttyS3");
    EXPECT_EQ(ResolvePortName("COM12", dir.dir()), "/dev/pts/9");  // COM1 is not a prefix match
    EXPECT_EQ(ResolvePortName("/dev/ttyACM0", dir.dir()), "/dev/ttyACM0");
    ::unsetenv("SONARA4_COM2");
    ::unsetenv("SONARA4_COM4");
    // The file's line counts again, so an earlier answer must not be remembered.
    EXPECT_EQ(ResolvePortName("COM2", dir.dir()), "/dev/serial/by-id/usb-FTDI-if00-port0");
    EXPECT_EQ(ResolvePortName("COM2", "/nonexistent/"), "/dev/ttyS1");
}

TEST(PortNames, ComNumbers)
{
    EXPECT_EQ(ComPortName(2), "COM2");
    EXPECT_EQ(ComPortNumber("COM7"), 7);
    EXPECT_EQ(ComPortNumber("COM"), std::nullopt);
    EXPECT_EQ(ComPortNumber("COMx"), std::nullopt);
    EXPECT_EQ(ComPortNumber("/dev/ttyS0"), std::nullopt);
}

}  // namespace
}  // namespace sonara4
