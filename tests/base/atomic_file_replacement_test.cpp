/*
 * Checks how a file is replaced as a whole and which paths the line reader refuses. A small helper
 * runs open, write and commit in that order and reports the error, and the tests then look at
 * links, permissions and contents on disk.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/atomic_file_replacement.h"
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
    // A failed Open skips the rest. The comma drops the result of WriteRaw, so success is decided
    // by Commit.
    const bool ok = replacement.Open() && (replacement.Writer().WriteRaw(bytes), replacement.Commit());
    if (error) *error = replacement.Error();
    return ok;
}

// The promises every writer keeps are tested as a table over all writers
// (tests/output_files); here what only the writer itself shows.
TEST(AtomicFileReplacement, RefusesADanglingLinkAndSplitsHardLinks)
{
    TempDir dir;
    fs::create_symlink(dir.file("gone.sal"), dir.file("dangling.sal"));
    int error = 0;
    EXPECT_FALSE(Replace(dir.file("dangling.sal"), "x", &error));
    // The link itself exists, but its target does not; the refusal must neither create the target
    // nor replace the link.
    EXPECT_EQ(error, ENOENT);
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.sal")));
    EXPECT_FALSE(fs::exists(dir.file("gone.sal")));

    const std::string real = dir.Write("s.sal", "old");
    const std::string other = dir.file("other.sal");
    fs::create_hard_link(real, other);
    ASSERT_TRUE(Replace(real, "new"));
    EXPECT_EQ(ReadBytes(real), "new");
    // The replacement is a new file under the first name, so the second name still leads to the
    // old contents.
    EXPECT_EQ(ReadBytes(other), "old");
}

TEST(AtomicFileReplacement, KeepsThePermissionsOfTheFileItReplaces)
{
    TempDir dir;
    const std::string target = dir.Write("s.sal", "old");
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(Replace(target, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask cuts off the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(TextLineReader, RefusesDevicesPipesAndFoldersWithoutBlocking)
{
    TempDir dir;
    ::mkfifo(dir.file("pipe").c_str(), 0600);
    // Opening a pipe that has no writer would normally wait, so a reader that did not refuse it
    // would hang this test.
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
