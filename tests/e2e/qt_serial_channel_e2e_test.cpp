// The serial channel on QSerialPort against the simulator, in this process.
#include "link/qt/qt_serial_channel.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "child_process.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using namespace std::chrono_literals;

TEST(QtSerialChannelE2E, VanishedDeviceClosesThePortAndIsReportedOnce)
{
    testing::TempDir dir;
    const std::string dump(3000, 'x');
    testing::ChildProcess sim(SL44_SIM_PATH, {"--dump", dir.Write("dump.txt", dump), "--mode", "drop-after:1200"},
                              dir.path().string());
    const std::string path = sim.FirstLine(5s);
    ASSERT_FALSE(path.empty());

    QtSerialChannel channel;
    ASSERT_EQ(channel.Open(path), kOpenOk);
    EXPECT_TRUE(channel.Setup(19200, 8, 0, 2));
    std::string received;
    int errors = 0;
    channel.SetReceiveHandler([&] {
        char buffer[1000];
        while (const int n = channel.Read(buffer, sizeof buffer)) received.append(buffer, static_cast<size_t>(n));
    });
    channel.SetErrorHandler([&](ChannelError e) {
        EXPECT_EQ(e, ChannelError::Vanished);
        ++errors;
    });
    sim.Signal(SIGUSR1);  // the instrument's keys start the dump
    QElapsedTimer elapsed;
    elapsed.start();
    while (errors == 0 && elapsed.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    // Events that would follow a port left open have time to arrive, and must not.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(received, dump.substr(0, 1200));
    EXPECT_FALSE(channel.Write("C"));  // a closed port takes nothing
}

TEST(QtSerialChannelE2E, OpenResultsNameTheCause)
{
    QtSerialChannel channel([](const std::string& name) { return "/nonexistent/" + name; });
    EXPECT_EQ(channel.Open("COM1"), kOpenNotFound);
    EXPECT_FALSE(channel.IsOpen());
}

}  // namespace
}  // namespace sonara4
