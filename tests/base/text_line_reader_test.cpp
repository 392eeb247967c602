/*
 * Checks reading text files line by line with CR LF turned into LF, and writing them with LF
 * turned into CR LF, directly or through a replacement that takes effect on Commit. The reading
 * tests put exact bytes into a temporary folder and compare the pieces ReadLine gives.
 * LinesHolding runs one scan with or without SkipLinesWithout, so the plain scan supplies the
 * expected result for the skipping one.
 */
#include "base/text_line_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/atomic_file_replacement.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// Collects pieces until ReadLine fails. A piece has at most capacity - 1 characters, so a long
// line gives several entries.
std::vector<std::string> ReadAll(const std::string& path, int capacity = TextLineReader::kDefaultCapacity)
{
    TextLineReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line, capacity)) lines.push_back(line);
    return lines;
}

TEST(TextLineReader, TranslatesCrLfAndKeepsLoneCr)
{
    TempDir dir;
    const auto path = dir.Write("a.txt", std::string("banner\r\r\nplain\r\nlone\rcr\nlast", 28));
    // Only the CR directly before an LF is dropped: \r\r\n keeps its first CR, and the CR inside
    // lone\rcr stays.
    EXPECT_EQ(ReadAll(path), (std::vector<std::string>{"banner\r\n", "plain\n", "lone\rcr\n", "last"}));
}

TEST(TextLineReader, LongLinesComeInPiecesOfCapacityMinusOne)
{
    TempDir dir;
    const std::string longLine(300, 'x');
    const auto path = dir.Write("a.txt", longLine + "\r\n" + std::string(127, 'y') + "\r\n");
    const auto lines = ReadAll(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::string(127, 'x'));
    EXPECT_EQ(lines[1], std::string(127, 'x'));
    // 300 = 127 + 127 + 46, and the last piece still has room for the LF.
    EXPECT_EQ(lines[2], std::string(46, 'x') + "\n");
    EXPECT_EQ(lines[3], std::string(127, 'y'));  // a 127-character line fills the buffer...
    EXPECT_EQ(lines[4], "\n");                    // ...and its line end comes as a piece of its own
}

TEST(TextLineReader, CrLfAcrossBufferBoundaryIsOneLineEnd)
{
    // A CR LF pair that straddles the reader's internal block still becomes one LF.
    TempDir dir;
    // 65535 bytes come first, so the CR is the last byte of the first 64 kB and the LF the first
    // byte after it.
    std::string bytes(64 * 1024 - 1, 'a');
    for (size_t i = 100; i < bytes.size(); i += 100) bytes[i] = '\n';
    bytes += "\r\nend";
    const auto path = dir.Write("a.txt", bytes);
    // The capacity is far above the length of these lines, so no piece ends for lack of room.
    const auto lines = ReadAll(path, 1 << 20);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].back(), '\n');
    // The character before the LF must be an a; a CR here would mean the pair was not recognised
    // across the blocks.
    EXPECT_NE(lines[lines.size() - 2][lines[lines.size() - 2].size() - 2], '\r');
    EXPECT_EQ(lines.back(), "end");
}

TEST(TextLineReader, NulByteHidesTheRestOfItsPiece)
{
    TempDir dir;
    const auto path = dir.Write("a.txt", std::string("ab\0cd\r\nnext\r\n", 13));
    // The line end lies behind the NUL too, so the first entry is ab without an LF.
    EXPECT_EQ(ReadAll(path), (std::vector<std::string>{"ab", "next\n"}));
}

TEST(TextLineReader, FailedReadLeavesTheBufferAndRefusesDirectories)
{
    TempDir dir;
    const auto path = dir.Write("a.txt", "only\r\n");
    TextLineReader reader(path);
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_EQ(line, "only\n");

    EXPECT_FALSE(TextLineReader().Open(dir.path().string()));
    EXPECT_FALSE(TextLineReader().Open(dir.file("missing.txt")));
    EXPECT_TRUE(ReadAll(dir.Write("empty.txt", "")).empty());
}

TEST(TextLineReader, SeekToARecordedOffsetReadsTheSameLines)
{
    TempDir dir;
    const auto path = dir.Write("a.txt", "one\r\ntwo\r\nthree\r\n");
    TextLineReader reader(path);
    std::string line;
    reader.ReadLine(line);
    const auto offset = reader.Offset();
    // Offsets count bytes in the file, not in the translated text: one CR LF takes 5 bytes
    // although ReadLine gave 4 characters.
    EXPECT_EQ(offset, 5u);
    reader.ReadLine(line);
    reader.ReadLine(line);
    ASSERT_TRUE(reader.Seek(offset));
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "two\n");
}

// The lines holding one of letters, with their offsets, as a scanner sees them that reads
// every line, or one that passes over the others with SkipLinesWithout first.
std::vector<std::pair<std::uint64_t, std::string>> LinesHolding(const std::string& path, std::string_view letters,
                                                                bool skip)
{
    TextLineReader reader(path);
    std::vector<std::pair<std::uint64_t, std::string>> seen;
    std::string line;
    while (true) {
        if (skip) reader.SkipLinesWithout(letters);
        // Taken after the skip and before the read, so it is the start of the piece that ReadLine
        // gives next.
        const auto offset = reader.Offset();
        if (!reader.ReadLine(line)) break;
        // Applied in both modes, so that pieces without a letter are left out of both results and
        // the two can be compared directly.
        if (line.find_first_of(letters) != std::string::npos) seen.emplace_back(offset, line);
    }
    return seen;
}

TEST(TextLineReader, SkippingLinesWithoutTheLettersMissesNoLineThatHoldsOne)
{
    // Long lines in pieces, lone CRs, NUL bytes (a letter after one is not seen by either),
    // CR LF pairs and lines across the reader's 64 kB blocks, and no line end at the end.
    std::string bytes;
    for (int i = 0; bytes.size() < 300 * 1024; ++i) {
        if (i % 997 == 0) bytes += "Section: " + std::to_string(i) + "\r\r\n";
        else if (i % 1511 == 0) bytes += std::string(300, 'x') + "Program\r\n";
        else if (i % 2003 == 0) bytes += std::string("ab\0S\r\n", 7);
        else if (i % 701 == 0) bytes += "lone\rP\n";
        else bytes += "   " + std::to_string(50 + i % 40) + ".1\r\r\n";
    }
    bytes += "last P";
    TempDir dir;
    const auto path = dir.Write("a.txt", bytes);
    const auto all = LinesHolding(path, "SP", false);
    // Makes sure the comparison below has something to compare: about 90 of some 30,000 lines hold
    // an S or P that can be seen.
    ASSERT_GT(all.size(), 60u);
    EXPECT_EQ(LinesHolding(path, "SP", true), all);
    EXPECT_EQ(LinesHolding(path, "S", true), LinesHolding(path, "S", false));
}

TEST(TextLineReader, SkippingStopsAtTheLimitOrAtTheLineThatHoldsALetter)
{
    TempDir dir;
    const auto path = dir.Write("a.txt", "one\r\ntwo\r\nthree\r\nSection\r\nfour\r\n");
    // The lines start at offsets 0, 5, 10, 17 and 26. A limit of 12 falls inside the third line,
    // which ends at 17, so the skip stays at that line's start, 10.
    const struct {
        std::uint64_t limit;
        std::uint64_t stop;
    } cases[] = {{UINT64_MAX, 17}, {10, 10}, {12, 10}, {0, 0}};
    for (const auto& c : cases) {
        TextLineReader reader(path);
        reader.SkipLinesWithout("S", c.limit);
        EXPECT_EQ(reader.Offset(), c.stop) << "limit " << c.limit;
    }
    TextLineReader reader(path);
    reader.SkipLinesWithout("S");
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "Section\n");
    reader.SkipLinesWithout("S");
    EXPECT_FALSE(reader.ReadLine(line));  // the rest held no S: passed over to the end
}

TEST(TextFileWriter, StoresEveryLfAsCrLf)
{
    TempDir dir;
    TextFileWriter writer;
    ASSERT_TRUE(writer.Open(dir.file("out.txt")));
    writer.Write("banner\r\n");
    writer.Write("a\nb");
    ASSERT_TRUE(writer.Close());
    // An LF gets its CR even when one is already there, so banner\r\n is stored with two CRs;
    // ReadLine takes one of them off again.
    EXPECT_EQ(ReadBytes(dir.file("out.txt")), "banner\r\r\na\r\nb");
}

TEST(AtomicFileReplacement, UncommittedChangesLeaveTheTargetAsItWas)
{
    TempDir dir;
    const auto target = dir.Write("s.sal", "old");
    {
        AtomicFileReplacement replacement(target);
        ASSERT_TRUE(replacement.Open());
        replacement.Writer().Write("new");
    }  // dropped without Commit
    EXPECT_EQ(ReadBytes(target), "old");
    // The target is the only entry left in the folder, so the dropped replacement leaves no
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    AtomicFileReplacement replacement(target);
    ASSERT_TRUE(replacement.Open());
    replacement.Writer().Write("new\n");
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(ReadBytes(target), "new\r\n");
}

}  // namespace
}  // namespace sonara4
