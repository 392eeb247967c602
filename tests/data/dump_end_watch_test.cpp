#include "data/dump_end_watch.h"

#include <gtest/gtest.h>

#include "sim/dump_generator.h"

namespace sonara4 {
namespace {

// Where each section of a generated dump really ends: after its last line that is not empty.
// A cut at a line end is inside a section when it falls after the section's header and
// before that point.
DumpCut ExpectedCutAtLineEnd(const std::string& dump, std::size_t cut)
{
    const std::size_t header = dump.rfind("Section: ", cut == 0 ? 0 : cut - 1);
    if (header == std::string::npos || header >= cut) return DumpCut::None;
    std::size_t next = dump.find("Section: ", header + 1);
    if (next == std::string::npos) next = dump.size();
    std::size_t end = next;
    while (end >= 2 && dump.compare(end - 2, 2, "\r\n") == 0 && end - 2 > header &&
           (end - 2 == 0 || dump[end - 3] == '\n'))
        end -= 2;  // empty lines at the section's end belong to no value
    return cut >= end ? DumpCut::None : DumpCut::InsideSection;
}

DumpCut CutOf(const std::string& model, Revision revision, std::string_view bytes, std::size_t chunk = 7)
{
    DumpEndWatch watch;
    watch.Reset(model, revision);
    for (std::size_t at = 0; at < bytes.size(); at += chunk) watch.Feed(bytes.substr(at, chunk));
    return watch.Cut();
}

TEST(DumpEndWatch, EveryCutOfEveryProgramByModelAndRevision)
{
    for (const std::string model : {"SL4410", "SL4420"}) {
        for (const Revision revision : {Revision::New, Revision::Old}) {
            SCOPED_TRACE(model + (revision == Revision::New ? " new" : " old"));
            DumpRecipe layout;
            layout.model = model;
            layout.revision = revision;
            layout.programs = {0, 1, 2, 3, 4, 0};
            layout.historyLength = 6;
            layout.decayLength = 5;
            const std::string dump = GenerateDump(layout);
            ASSERT_EQ(CutOf(model, revision, dump), DumpCut::None);
            int insideSection = 0;
            for (std::size_t cut = 0; cut <= dump.size(); ++cut) {
                const bool atLineEnd = cut == 0 || dump[cut - 1] == '\n';
                const DumpCut expected = atLineEnd ? ExpectedCutAtLineEnd(dump, cut) : DumpCut::InsideLine;
                insideSection += expected == DumpCut::InsideSection;
                ASSERT_EQ(CutOf(model, revision, std::string_view(dump).substr(0, cut)), expected)
                    << "cut at " << cut << " after: " << dump.substr(cut > 40 ? cut - 40 : 0, cut > 40 ? 40 : cut);
            }
            EXPECT_GT(insideSection, 50);
        }
    }
}

TEST(DumpEndWatch, PeakEndsASingleDataSectionAndUnknownProgramsEndWithTheirProgramLine)
{
    const std::string head = "MEMORY DUMP\r\n\r\nSection: 1\r\nProgram: 0  SINGLE DATA RECORD\r\n"
                             "12 MAY 24 @ 11:10:00\r\nGAIN 20\r\nMEMORY UNIT 3\r\n";
    EXPECT_EQ(CutOf("SL4420", Revision::New, head), DumpCut::InsideSection);
    EXPECT_EQ(CutOf("SL4420", Revision::New, head + "PEAK A 131.0 dB\r\n"), DumpCut::None);
    // The old revision has no PEAK line: a value line like any other.
    EXPECT_EQ(CutOf("SL4420", Revision::Old, head + "PEAK A 131.0 dB\r\n"), DumpCut::InsideSection);
    EXPECT_EQ(CutOf("SL4420", Revision::New, head + "PEAK A 131.0 dB\r"), DumpCut::InsideLine);
    EXPECT_EQ(CutOf("SL4420", Revision::New, "Section: 1\r\n"), DumpCut::InsideSection);
    EXPECT_EQ(CutOf("SL4420", Revision::New, "Section: 1\r\nProgram: 7  USER PROGRAM\r\n"), DumpCut::None);
    EXPECT_EQ(CutOf("SL4420", Revision::New, "MEMORY DUMP\r\n"), DumpCut::None);
}

}  // namespace
}  // namespace sonara4
