/*
 * Feeds byte streams to RequestRecognizer for both revisions and compares the requests it reports.
 * Recognise uses a new recognizer for each run, passes the reads through Feed in order and calls
 * Idle if the line then goes quiet. The table test runs every stream twice, as listed and cut into
 * single bytes, so the result may not depend on where reads happen to split.
 */
#include "sim/request_recognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sonara4::sim {
namespace {

using R = HostRequest;

struct Case {
    const char* name;
    Revision revision;
    std::vector<std::string> reads;  // the byte stream as the reads cut it
    // Decides whether Idle is called. Without it a request that more bytes could still change
    // stays unreported.
    bool quietAtEnd;                 // the line stays quiet after the last read
    std::vector<HostRequest> expected;
};

std::vector<HostRequest> Recognise(Revision revision, const std::vector<std::string>& reads, bool quietAtEnd)
{
    RequestRecognizer recognizer(revision);
    std::vector<HostRequest> found;
    for (const auto& read : reads)
        for (R r : recognizer.Feed(read)) found.push_back(r);
    if (quietAtEnd)
        for (R r : recognizer.Idle()) found.push_back(r);
    return found;
}

TEST(RequestRecognizer, FindsRequestsWholeAndSplitIntoSingleBytes)
{
    // In the old revision "\rC0" is both a whole request and the start of "\rC02". A following "2"
    // makes it an identification, while a quiet line or a new "\r" settles it as program zero. In
    // the new revision "L" starts a dump only after "C6" has selected it, and "C0" undoes that
    // selection. The noise string is given its length because it begins with a zero byte, which
    // would otherwise end it.
    const std::vector<Case> cases = {
        {"new identify", Revision::New, {"Y\r\nAA\r\n"}, false, {R::IdentifyRequest}},
        {"new identify after noise", Revision::New, {std::string("\0\xff#", 3), "x\r\nY\r", "\nAA\r\n"}, false,
         {R::IdentifyRequest}},
        {"new broken identify", Revision::New, {"Y\r\nAB\r\n"}, false, {}},
        {"new dump start", Revision::New, {"C6\r\n", "L\r\n"}, false, {R::DumpStartRequest}},
        {"new start of another program", Revision::New, {"C2\r\nL\r\n"}, false, {}},
        {"new start without selection", Revision::New, {"L\r\n"}, false, {}},
        {"new session", Revision::New, {"Y\r\nAA\r\nC6\r\nL\r\nC0\r\n"}, false,
         {R::IdentifyRequest, R::DumpStartRequest, R::ProgramZeroRequest}},
        {"new program zero then start sends nothing", Revision::New, {"C6\r\nC0\r\nL\r\n"}, false,
         {R::ProgramZeroRequest}},
        {"old identify", Revision::Old, {"\rC0", "2"}, true, {R::IdentifyRequest}},
        {"old identify after noise", Revision::Old, {"zz\r\r", "C02"}, false, {R::IdentifyRequest}},
        {"old program zero on a quiet line", Revision::Old, {"\rC0"}, true, {R::ProgramZeroRequest}},
        {"old program zero undecided while the line may go on", Revision::Old, {"\rC0"}, false, {}},
        {"old program zero then dump start", Revision::Old, {"\rC0\rC6A"}, false,
         {R::ProgramZeroRequest, R::DumpStartRequest}},
        {"old stop output", Revision::Old, {"N\r\r"}, false, {R::StopOutputRequest}},
        {"old ignores the new requests", Revision::Old, {"Y\r\nAA\r\nC6\r\nL\r\n"}, true, {}},
        {"new ignores the old requests", Revision::New, {"\rC02\rC6AN\r\r"}, true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Recognise(c.revision, c.reads, c.quietAtEnd), c.expected) << c.name;
        std::vector<std::string> bytes;
        for (const auto& read : c.reads)
            for (char b : read) bytes.emplace_back(1, b);
        // The same expected list holds for both runs; the suffix in the message tells which one
        // failed.
        EXPECT_EQ(Recognise(c.revision, bytes, c.quietAtEnd), c.expected) << c.name << ", byte by byte";
    }
}

TEST(RequestRecognizer, PendingProgramZeroIsReportedOnce)
{
    RequestRecognizer recognizer(Revision::Old);
    EXPECT_TRUE(recognizer.Feed("\rC0").empty());
    EXPECT_TRUE(recognizer.HasPending());
    EXPECT_EQ(recognizer.Idle(), std::vector<HostRequest>{R::ProgramZeroRequest});
    EXPECT_FALSE(recognizer.HasPending());
    // Idle has used up the pending request, so a line that stays quiet does not report it again.
    EXPECT_TRUE(recognizer.Idle().empty());
    // The "2" long after a decided program zero is no identification.
    EXPECT_TRUE(recognizer.Feed("2").empty());
}

}  // namespace
}  // namespace sonara4::sim
