#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

#include "base/file_problem.h"
#include "base/text_file_writer.h"
#include "base/text_line_reader.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::TempDir;
namespace fs = std::filesystem;

bool Replace(const std::string& target, const std::string& bytes, int* error = nullptr)
{
    AtomicFileReplacement replacement(target);
    const bool ok = replacement.Open() && (replacement.Writer().WriteRaw(bytes), replacement.Commit());
    if (error) *error = replacement.Error();
    return ok;
}

TEST(AtomicFileReplacement, RefusesTargetsThatAreNotRegularFiles)
{
    TempDir dir;
    ::mkfifo(dir.file("pipe.sal").c_str(), 0600);
    fs::create_directory(dir.file("folder.sal"));
    fs::create_symlink(dir.file("gone.sal"), dir.file("dangling.sal"));
    const struct {
        std::string target;
        int error;
    } cases[] = {
        {dir.file("pipe.sal"), EINVAL},
        {"/dev/null", EINVAL},
        {dir.file("folder.sal"), EISDIR},
        {dir.file("dangling.sal"), ENOENT},
    };
    for (const auto& c : cases) {
        int error = 0;
        EXPECT_FALSE(Replace(c.target, "x", &error)) << c.target;
        EXPECT_EQ(error, c.error) << c.target;
    }
    // Each is still what it was.
    EXPECT_TRUE(fs::is_fifo(dir.file("pipe.sal")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_directory(dir.file("folder.sal")));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.sal")));
    EXPECT_FALSE(fs::exists(dir.file("gone.sal")));
    EXPECT_EQ(FileProblemLine(dir.file("pipe.sal"), EINVAL),
              dir.file("pipe.sal") + ": is not a regular file (a device, a pipe or a socket)");
}

TEST(AtomicFileReplacement, WritesThroughSymbolicLinksAndSplitsHardLinks)
{
    TempDir dir;
    fs::create_directory(dir.file("real"));
    const std::string real = dir.Write("real/s.sal", "old");
    fs::create_symlink(real, dir.file("link.sal"));
    ASSERT_TRUE(Replace(dir.file("link.sal"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.sal")));
    EXPECT_EQ(ReadBytes(real), "new");
    // The temporary file was made beside the real file, and is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("real")), {}), 1);

    const std::string other = dir.file("other.sal");
    fs::create_hard_link(real, other);
    ASSERT_TRUE(Replace(real, "newer"));
    EXPECT_EQ(ReadBytes(real), "newer");
    EXPECT_EQ(ReadBytes(other), "new");
}

TEST(AtomicFileReplacement, NextWriteRemovesWhatAKilledWriterLeftButNotALiveOne)
{
    TempDir dir;
    const std::string target = dir.Write("s.sal", "old");
    const std::string abandoned = dir.Write(TemporaryNamePrefix("s.sal") + "aaaaaa", std::string(1000, 'x'));
    const std::string live = dir.Write(TemporaryNamePrefix("s.sal") + "bbbbbb", "being written");
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    fs::last_write_time(abandoned, old);
    fs::last_write_time(live, old);
    const int holder = ::open(live.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    ASSERT_TRUE(Replace(target, "new"));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(live));
    ::close(holder);
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(TextLineReader, RefusesDevicesPipesAndFoldersWithoutBlocking)
{
    TempDir dir;
    ::mkfifo(dir.file("pipe").c_str(), 0600);
    const struct {
        std::string path;
        int error;
    } cases[] = {{"/dev/zero", EINVAL}, {dir.file("pipe"), EINVAL}, {dir.dir(), EISDIR}, {dir.file("none"), ENOENT}};
    for (const auto& c : cases) {
        TextLineReader reader;
        EXPECT_FALSE(reader.Open(c.path)) << c.path;
        EXPECT_EQ(reader.Error(), c.error) << c.path;
    }
}

}  // namespace
}  // namespace sonara4
