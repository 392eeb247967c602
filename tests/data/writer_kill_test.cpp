// A writer killed at any moment leaves the session file either as it was or complete in
// its new version, and the next write removes what the killed one left behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "base/atomic_file_replacement.h"
#include "data/comments_store.h"
#include "sim/dump_generator.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::TempDir;

TEST(WriterKill, TheFileIsAlwaysTheOldOrTheCompleteNewVersion)
{
    TempDir dir;
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 400;  // a few megabytes: a write takes long enough to be cut
    const std::string original = MakeSessionBytes("SL4420", GenerateDump(dumpRecipe));
    const std::string path = dir.file("s.sal");

    // The versions a complete write can leave.
    std::vector<std::string> versions = {original};
    for (const char* comment : {"first comment", "second comment"}) {
        dir.Write("s.sal", versions.back());
        QuietPrompts quiet;
        ASSERT_TRUE(SetFileComments(path, "", comment, quiet));
        versions.push_back(ReadBytes(path));
    }
    // A child writes the two comments in turn until it is killed at a random moment.
    std::mt19937 random(7);
    int cut = 0;
    for (int round = 0; round < 12; ++round) {
        dir.Write("s.sal", versions[1]);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            QuietPrompts quiet;
            for (int k = 0;; ++k) SetFileComments(path, "", k % 2 ? "first comment" : "second comment", quiet);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const std::string now = ReadBytes(path);
        EXPECT_TRUE(now == versions[1] || now == versions[2]) << "round " << round << ": " << now.size() << " bytes";
        // What the killed writer left beside the file goes with the next write.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind(TemporaryNamePrefix("s.sal"), 0) == 0) {
                ++cut;
                std::filesystem::last_write_time(entry.path(), std::filesystem::file_time_type::clock::now() -
                                                                   std::chrono::minutes(1));
            }
        QuietPrompts quiet;
        ASSERT_TRUE(SetFileComments(path, "", "first comment", quiet));
        EXPECT_EQ(ReadBytes(path), versions[1]);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_NE(entry.path().filename().string().rfind(TemporaryNamePrefix("s.sal"), 0), 0u)
                << entry.path();
    }
    // Most rounds cut a write in the middle, so the clean-up was really exercised.
    EXPECT_GT(cut, 0);
}

}  // namespace
}  // namespace sonara4
