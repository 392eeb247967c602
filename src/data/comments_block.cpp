#include "data/comments_block.h"

#include "base/text_slices.h"

namespace sonara4 {

namespace {
constexpr int kCommentsSearchLines = 11;  // the block must begin within these lines
}

bool IsCommentsMarker(const std::string& line) { return text::Contains(line, "////"); }

CommentsBlock FindCommentsBlock(TextLineReader& file)
{
    CommentsBlock block;
    if (!file.IsOpen() || !file.Seek(0)) return block;
    std::string line;
    for (int count = 1;; ++count) {
        const std::uint64_t offset = file.Offset();
        if (!file.ReadLine(line)) break;
        if (block.openingLine == 0) {
            // The first line is the banner, which is never a marker: the block is written
            // after the second line.
            if (count > 1 && IsCommentsMarker(line)) {
                block.openingLine = count;
                block.begin = offset;
            } else if (count >= kCommentsSearchLines) {
                break;
            }
        } else if (IsCommentsMarker(line)) {
            block.closingLine = count;
            block.end = file.Offset();
            block.found = true;
            break;
        }
    }
    file.Seek(0);
    return block;
}

CommentsBlock FindCommentsBlock(const std::string& path)
{
    TextLineReader file;
    if (!file.Open(path)) return {};
    return FindCommentsBlock(file);
}

}  // namespace sonara4
