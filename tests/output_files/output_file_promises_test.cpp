// The promises of the one file writer (README.md, "Files are safe"), as a table: every
// writer of the programs against every case. The command-line writers run as sonara4-cli;
// the window's writers and the files the program owns are called as functions.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "base/atomic_file_replacement.h"
#include "output_files/limited_run.h"
#include "output_files/output_writers.h"
#include "support/temp_dir.h"

namespace sonara4::testing {
namespace {

namespace fs = std::filesystem;

const std::string kSession = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

// What stands at the target, or goes wrong, when a writer runs. EveryWriterAndCase walks the
// values from NewFile to FullDisk, so these two must stay first and last: a case added after
// FullDisk would not run.
enum class Case {
    NewFile,
    ExistingFileWithoutForce,
    ExistingFileWithForce,
    Fifo,
    DeviceNode,
    Socket,
    Folder,
    SymbolicLink,
    InputIsTheOutput,
    InputBehindALink,
    KilledWriteLeftover,
    LiveWriterTemporary,
    FullDisk,
};

// The result ends up in the gtest test name, so it must be unique and hold only letters, digits or
// underscores. Without a default label the compiler can warn of a case that has no name yet.
const char* CaseName(Case c)
{
    switch (c) {
    case Case::NewFile: return "NewFile";
    case Case::ExistingFileWithoutForce: return "ExistingFileWithoutForce";
    case Case::ExistingFileWithForce: return "ExistingFileWithForce";
    case Case::Fifo: return "Fifo";
    case Case::DeviceNode: return "DeviceNode";
    case Case::Socket: return "Socket";
    case Case::Folder: return "Folder";
    case Case::SymbolicLink: return "SymbolicLink";
    case Case::InputIsTheOutput: return "InputIsTheOutput";
    case Case::InputBehindALink: return "InputBehindALink";
    case Case::KilledWriteLeftover: return "KilledWriteLeftover";
    case Case::LiveWriterTemporary: return "LiveWriterTemporary";
    case Case::FullDisk: return "FullDisk";
    }
    return "";
}

// The entries of folder that belong to the writes of fileName: its temporary files.
std::vector<std::string> Temporaries(const fs::path& folder, const std::string& fileName)
{
    // rfind from position 0 can match only at the start, so this is a prefix test: for out.pdf it
    // takes ".out.pdf" with any ending, but not out.pdf itself, which lacks the dot.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("." + fileName, 0) == 0) names.push_back(entry.path().filename());
    return names;
}

// A small file system of its own, filled up so that every write into it fails for want
// of space. Mounting needs the right to; without it the folder is not usable.
class FullDisk {
public:
    // A failed mount does not fail the test: Mounted() stays false, WhyNot() keeps the system's
    // reason and the case is skipped.
    explicit FullDisk(const std::string& folder) : m_folder(folder)
    {
        fs::create_directory(folder);
        // 64k is at most 16 blocks of 4096 bytes, so Fill is done after a few writes.
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            m_why = std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~FullDisk()
    {
        // The detaching unmount works even while a file in the folder is open. It runs at the end
        // of the case's block, before the fixture's dir is destroyed, so the folder is no longer a
        // mount point by then.
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& WhyNot() const { return m_why; }
    // Takes every free block.
    void Fill() const
    {
        // The filler file stays in place, as deleting it would give the blocks back. A short write
        // still goes round the loop; the first write that takes nothing ends it.
        const int fd = ::open((m_folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }

private:
    std::string m_folder;
    bool m_mounted = false;
    std::string m_why;
};

// One test for a pair of writer index and case. The members are initialised in the order they are
// declared, and the later ones use the earlier: target needs writer and dir, input needs inputs.
// Moving them would read a member before it exists.
class OutputFilePromises : public ::testing::TestWithParam<std::tuple<std::size_t, Case>> {
protected:
    // The reference stays good because OutputWriters() returns a static list.
    const OutputWriter& writer = OutputWriters()[std::get<0>(GetParam())];
    TempDir dir;     // where the targets are
    TempDir inputs;  // where the session file read is
    // A copy of the fixture, so a writer that wrongly touches its input cannot spoil the shared
    // sample.
    const std::string input = inputs.Write("meas.sal", ReadBytes(kSession));
    const std::string target = dir.file(writer.fileName);

    // What lies at the target before the write. Plain text will do for a writer that replaces the
    // file; one that edits it supplies content it can work on.
    std::string OldContent() const { return writer.oldContent ? writer.oldContent(input) : "old content\n"; }
    void Prepare(const std::string& folder) const
    {
        if (writer.prepare) writer.prepare(input, folder);
    }
    // Prepares the target's folder before each write, so a case may call it repeatedly; a writer's
    // prepare step must therefore bear being run again.
    WriteOutcome Write(const std::string& path, bool force) const
    {
        Prepare(fs::path(path).parent_path().string());
        return writer.write(input, path, force);
    }
    // A failed write that told the user about path in words.
    void ExpectRefused(const WriteOutcome& outcome, const std::string& path, const std::string& words) const
    {
        EXPECT_FALSE(outcome.ok);
        // Such a writer only reports failure, so there are no words to compare.
        if (!writer.tellsWhy) return;
        EXPECT_NE(outcome.told.find(path + ": " + words), std::string::npos) << outcome.told;
    }
    void ExpectNoTemporaries(const fs::path& folder) const
    {
        EXPECT_EQ(Temporaries(folder, writer.fileName), std::vector<std::string>{}) << folder;
    }
    // A node that is no regular file at the target is refused and stays as it was.
    void ExpectNodeRefused(fs::file_type type, const std::string& words) const
    {
        // Forced, so that the refusal comes from the kind of node and not from the name being
        // taken.
        ExpectRefused(Write(target, true), target, words);
        // symlink_status looks at the entry itself: it neither follows a link nor opens the node.
        EXPECT_EQ(fs::symlink_status(target).type(), type);
        ExpectNoTemporaries(dir.path());
    }
};

// A case sets up the target, runs the writer, then looks at the outcome, the bytes left behind and
// any temporary files. A failed ASSERT leaves the test at once; a failed EXPECT lets the remaining
// checks run.
TEST_P(OutputFilePromises, Holds)
{
    switch (std::get<1>(GetParam())) {
    case Case::NewFile: {
        const WriteOutcome outcome = Write(target, false);
        ASSERT_TRUE(outcome.ok) << outcome.told;
        EXPECT_GT(fs::file_size(target), 0u);
        ExpectNoTemporaries(dir.path());
        break;
    }
    case Case::ExistingFileWithoutForce: {
        dir.Write(writer.fileName, OldContent());
        const WriteOutcome outcome = Write(target, false);
        // Applies lets only two policies come here: KeptUnlessForced must refuse and leave the old
        // bytes, ReplacedUnasked must write over them.
        if (writer.existing == ExistingFile::KeptUnlessForced) {
            ExpectRefused(outcome, target, "a file of that name already exists");
            EXPECT_EQ(ReadBytes(target), OldContent());
        } else {
            EXPECT_TRUE(outcome.ok) << outcome.told;
            EXPECT_NE(ReadBytes(target), OldContent());
        }
        ExpectNoTemporaries(dir.path());
        break;
    }
    case Case::ExistingFileWithForce: {
        dir.Write(writer.fileName, OldContent());
        const WriteOutcome outcome = Write(target, true);
        EXPECT_TRUE(outcome.ok) << outcome.told;
        EXPECT_NE(ReadBytes(target), OldContent());
        ExpectNoTemporaries(dir.path());
        break;
    }
    case Case::Fifo:
        // Nobody reads this pipe, so a writer that simply opened it for writing would hang the
        // test.
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        ExpectNodeRefused(fs::file_type::fifo, "is not a regular file (a device, a pipe or a socket)");
        break;
    case Case::DeviceNode:
        // A node of the null device of the test's own.
        if (::mknod(target.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) != 0)
            GTEST_SKIP() << "making a device node is not permitted here: " << std::strerror(errno);
        ExpectNodeRefused(fs::file_type::character, "is not a regular file (a device, a pipe or a socket)");
        break;
    case Case::Socket: {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a small fixed array; strictly less leaves room for the terminating zero that
        // strcpy adds.
        ASSERT_LT(target.size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, target.c_str());
        // Binding is what creates the socket's node at the target.
        ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
        ExpectNodeRefused(fs::file_type::socket, "is not a regular file (a device, a pipe or a socket)");
        ::close(listener);
        break;
    }
    case Case::Folder:
        fs::create_directory(target);
        ExpectNodeRefused(fs::file_type::directory, "is a folder, not a file");
        break;
    case Case::SymbolicLink: {
        fs::create_directory(dir.file("real"));
        const std::string real = dir.Write("real/" + writer.fileName, OldContent());
        fs::create_symlink(real, target);
        // The write must go through the link: the link stays a link and the file it points to gets
        // the new content. Temporaries are looked for in both folders, since one could be left
        // beside the link or beside the real file.
        const WriteOutcome outcome = Write(target, true);
        ASSERT_TRUE(outcome.ok) << outcome.told;
        EXPECT_TRUE(fs::is_symlink(target));
        EXPECT_NE(ReadBytes(real), OldContent());
        ExpectNoTemporaries(dir.path());
        ExpectNoTemporaries(dir.file("real"));
        break;
    }
    case Case::InputIsTheOutput:
    case Case::InputBehindALink: {
        const std::string session = ReadBytes(input);
        // In the first case the output is the input's own path; in the second it is a link in the
        // other folder, so comparing the path texts would not reveal that they are one file. The
        // message must name the path as given, here the link.
        std::string output = input;
        if (std::get<1>(GetParam()) == Case::InputBehindALink) {
            fs::create_symlink(input, target);
            output = target;
        }
        ExpectRefused(Write(output, true), output, "is the file being read; the output must be another file");
        EXPECT_EQ(ReadBytes(input), session);
        ExpectNoTemporaries(inputs.path());
        break;
    }
    case Case::KilledWriteLeftover: {
        // A write killed half-way: the file size limit ends it at its first bytes, as
        // `ulimit -f` does.
        dir.Write(writer.fileName, OldContent());
        // Done here, without the size limit. Otherwise the prepare step inside the child would be
        // the first to write more than 16 bytes and would be killed before the writer began.
        Prepare(dir.path().string());
        // The signal ends the child before it can tidy up, so its temporary file stays. The limit
        // is inherited through fork and exec and so reaches a sonara4-cli started by the child
        // too.
        RunInChild([&] { return Write(target, true).ok ? 0 : 1; }, 16);
        EXPECT_EQ(ReadBytes(target), OldContent());
        ASSERT_FALSE(Temporaries(dir.path(), writer.fileName).empty()) << "the killed write left nothing";
        // The next write must succeed despite the leftover and also clear it away.
        const WriteOutcome outcome = Write(target, true);
        EXPECT_TRUE(outcome.ok) << outcome.told;
        ExpectNoTemporaries(dir.path());
        break;
    }
    case Case::LiveWriterTemporary: {
        // Another writer of the same target is at work: its temporary file is locked.
        dir.Write(writer.fileName, OldContent());
        // The prefix makes the file look like a temporary of this very target, so only the lock
        // tells it from a leftover.
        const std::string live = dir.Write(TemporaryNamePrefix(writer.fileName) + "Live01", "being written");
        const int holder = ::open(live.c_str(), O_RDONLY);
        // An flock lock belongs to the open file, not to the process, so it also holds against
        // writers called as functions in this process. It lasts until holder is closed, which must
        // come after the write.
        ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        const WriteOutcome outcome = Write(target, true);
        ::close(holder);
        EXPECT_TRUE(outcome.ok) << outcome.told;
        EXPECT_EQ(ReadBytes(live), "being written");
        // Exactly one temporary may remain, the live one; the writer's own must be gone.
        EXPECT_EQ(Temporaries(dir.path(), writer.fileName), std::vector<std::string>{fs::path(live).filename()});
        break;
    }
    case Case::FullDisk: {
        const FullDisk disk(dir.file("full"));
        if (!disk.Mounted()) GTEST_SKIP() << "a small file system cannot be mounted here: " << disk.WhyNot();
        const std::string full = dir.file("full/" + writer.fileName);
        // The old content and the prepared files must be there before Fill, as nothing fits
        // afterwards.
        dir.Write("full/" + writer.fileName, OldContent());
        Prepare(dir.file("full"));
        disk.Fill();
        const WriteOutcome outcome = Write(full, true);
        ExpectRefused(outcome, full, "no space left on the disk");
        // The cause in words only: no library's internals, no unknown error.
        for (const char* internal : {"[ERROR]", ".c:", "ZIP_", "Unknown error"})
            EXPECT_EQ(outcome.told.find(internal), std::string::npos) << outcome.told;
        // The old file must survive a write that ran out of space.
        EXPECT_EQ(ReadBytes(full), OldContent());
        ExpectNoTemporaries(dir.file("full"));
        break;
    }
    }
}

// Whether the case means something for the writer.
bool Applies(const OutputWriter& writer, Case c)
{
    switch (c) {
    case Case::NewFile: return writer.existing != ExistingFile::EditedInPlace;  // the session is there
    case Case::ExistingFileWithoutForce:
        // The window's file dialog asks before the write is called; the comments go into
        // the session, which is there.
        return writer.existing == ExistingFile::KeptUnlessForced || writer.existing == ExistingFile::ReplacedUnasked;
    // These cases need a writer that is given a session to read, or there is no input to protect.
    case Case::InputIsTheOutput:
    case Case::InputBehindALink: return writer.readsASession;
    default: return true;
    }
}

// Pairs that Applies turns down are left out, so they do not show up as skipped tests. Of the 13
// cases a command writer gets all, a window writer 12, and SessionComments 9: it loses NewFile,
// ExistingFileWithoutForce and the two input cases.
std::vector<std::tuple<std::size_t, Case>> EveryWriterAndCase()
{
    std::vector<std::tuple<std::size_t, Case>> all;
    for (std::size_t w = 0; w < OutputWriters().size(); ++w)
        for (int c = static_cast<int>(Case::NewFile); c <= static_cast<int>(Case::FullDisk); ++c)
            if (Applies(OutputWriters()[w], static_cast<Case>(c))) all.emplace_back(w, static_cast<Case>(c));
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, OutputFilePromises, ::testing::ValuesIn(EveryWriterAndCase()),
                         [](const auto& info) {
                             // Gives names such as CommandPrint_NewFile, so one pair can be picked
                             // with a test filter.
                             return OutputWriters()[std::get<0>(info.param)].name + "_" + CaseName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace sonara4::testing
