// Opening a file with the desktop's program: a failure of the opener reaches the caller.
#include "export/qt/desktop_opener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <optional>

#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::TempDir;

// Runs OpenWithDesktop with PATH set to folder only, and waits until it tells a failure
// or done() holds; the failure told, if any.
template <typename Done>
std::optional<std::string> OpenWithPath(const std::string& folder, const std::string& file, Done done)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder));
    std::optional<std::string> failure;
    OpenWithDesktop(file, nullptr, [&failure](const std::string& why) { failure = why; });
    qputenv("PATH", path);
    QElapsedTimer waited;
    waited.start();
    while (!failure && !done() && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A failure told after done() would still be seen.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return failure;
}

std::string Opener(const TempDir& dir, const std::string& script)
{
    const std::string path = dir.Write("xdg-open", "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return dir.path().string();
}

TEST(DesktopOpener, TellsWhyNothingOpenedTheFile)
{
    TempDir none, noProgram, cannotOpen, opens;
    const struct {
        std::string folder;
        const char* why;
    } cases[] = {
        {none.path().string(), "no desktop opener (xdg-open) is installed"},
        {Opener(noProgram, "echo 'xdg-open: no method available for opening' >&2; exit 3"), "no program is installed to open it"},
        {Opener(cannotOpen, "exit 4"), "the program could not open it"},
    };
    for (const auto& c : cases) {
        const auto failure = OpenWithPath(c.folder, "/tmp/book.xlsx", [] { return false; });
        ASSERT_TRUE(failure.has_value()) << c.why;
        EXPECT_EQ(*failure, c.why);
    }
    // An opener that succeeds: it was given the file, and no failure is told.
    const std::string seen = opens.file("seen");
    const auto failure = OpenWithPath(Opener(opens, "echo \"$1\" > '" + seen + "'"), "/tmp/book.xlsx", [&] {
        return std::filesystem::exists(seen) && std::filesystem::file_size(seen) > 0;
    });
    EXPECT_FALSE(failure.has_value()) << *failure;
    EXPECT_EQ(testing::ReadBytes(seen), "/tmp/book.xlsx\n");
}

}  // namespace
}  // namespace sonara4
