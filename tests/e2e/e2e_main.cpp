#include <QCoreApplication>

#include <gtest/gtest.h>

// The in-process tests run the serial channel on this application's event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
