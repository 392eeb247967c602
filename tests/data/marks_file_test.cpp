// The marks file beside a session file, read back from hand-made files.
#include "data/marks_file.h"

#include <gtest/gtest.h>

#include "data/clock_time.h"
#include "data/level_reading.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

const char* const kMarks = R"({
  "format": "sonara4 marks",
  "version": 1,
  "saved_by": "a later field this reader passes over",
  "reports": [
    {"section": 2, "first_block_start": "2024/05/12 10:30:00", "levels": 3,
     "exclusions": [{"name": "lorry \u00e9", "from_s": 1, "to_s": 2.5}, {"from_s": 10, "to_s": 20}]},
    {"section": 4, "first_block_start": null, "levels": 0, "exclusions": []}
  ]
})";

// Builds a history of one block with three levels. The start must be a readable date, since the
// optional is dereferenced without a check.
HistoryLevels ThreeLevels(const char* start)
{
    HistoryLevels history;
    history.AddBlockStart(*ClockTimeOfDate(start));
    for (const char* level : {"60", "61", "62"}) history.AddLevel(ReadLevelText(level));
    history.Finish(1.0, {0.0, 200.0});
    return history;
}

TEST(MarksFile, AHandMadeFileIsReadAndItsMarksAttachOnlyToTheirData)
{
    testing::TempDir dir;
    const std::string session = dir.file("run.sal");
    EXPECT_EQ(MarksFilePath(session), session + ".marks");
    // Has to run before the file is written below: an absent file is reported as Missing, an
    // outcome of its own apart from Unreadable.
    EXPECT_EQ(ReadMarksFile(MarksFilePath(session)).outcome, MarksReading::Missing);

    dir.Write("run.sal.marks", kMarks);
    const MarksReadResult read = ReadMarksFile(MarksFilePath(session));
    ASSERT_EQ(read.outcome, MarksReading::Read) << read.problem;
    ASSERT_EQ(read.marks.reports.size(), 2u);
    const ReportMarks& second = read.marks.reports[0];
    EXPECT_EQ(second.section, 2);
    EXPECT_EQ(second.firstBlockStart, "2024/05/12 10:30:00");
    EXPECT_EQ(second.levelCount, 3u);
    ASSERT_EQ(second.exclusions.size(), 2u);
    EXPECT_EQ(second.exclusions[0].name, "lorry \xc3\xa9");
    EXPECT_EQ(second.exclusions[0].fromSeconds, 1.0);
    EXPECT_EQ(second.exclusions[0].toSeconds, 2.5);
    // A period without a "name" is accepted and gets an empty one.
    EXPECT_EQ(second.exclusions[1].name, "");
    EXPECT_FALSE(read.marks.reports[1].firstBlockStart);

    const ReportMarksMatch same = MarksOfReport(read.marks, 2, ThreeLevels("2024/05/12 10:30:00"));
    // Compares addresses: the match points into read.marks instead of holding a copy, so it is
    // valid only while those marks live unchanged.
    EXPECT_EQ(same.marks, &second);
    EXPECT_FALSE(same.setAside);
    // A new download with other data in section 2: the marks are set aside.
    const ReportMarksMatch other = MarksOfReport(read.marks, 2, ThreeLevels("2024/05/13 08:00:00"));
    EXPECT_EQ(other.marks, nullptr);
    EXPECT_TRUE(other.setAside);
    // Section 3 has no entry at all, so nothing is set aside. The flag is what separates this from
    // marks that exist but belong to other data, as both give a null pointer.
    const ReportMarksMatch none = MarksOfReport(read.marks, 3, ThreeLevels("2024/05/12 10:30:00"));
    EXPECT_EQ(none.marks, nullptr);
    EXPECT_FALSE(none.setAside);
}

TEST(MarksFile, WhatIsNoMarksFileOfThisVersionIsRefusedWithItsReason)
{
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "not a JSON document: line 1: the document ends where a value was expected"},
        {"{\"format\": \"sonara4 marks\",\n \"version\": 1,\n \"reports\": [}", "not a JSON document: line 3: a value was expected"},
        {R"({"format": "other", "version": 1, "reports": []})", "not a marks file (\"format\" must be \"sonara4 marks\")"},
        {R"({"format": "sonara4 marks", "version": 2, "reports": []})",
         "version 2 was written by a newer program (this one reads version 1)"},
        {R"({"format": "sonara4 marks", "version": 1, "reports": [{"section": "2", "levels": 1, "exclusions": []}]})",
         "report 1: \"section\" must be a number"},
        {R"({"format": "sonara4 marks", "version": 1, "reports": [{"section": 1, "first_block_start": null,
             "levels": 1, "exclusions": [{"from_s": 5, "to_s": 5}]}]})",
         "report 1: an excluded period must end after it starts"},
        {R"({"format": "sonara4 marks", "version": 1, "reports": [{"section": 1, "levels": 1, "exclusions": []}]})",
         "report 1: \"first_block_start\" must be a text or null"},
    };
    for (const auto& c : cases) {
        const MarksReadResult read = ParseMarksDocument(c.text);
        EXPECT_EQ(read.outcome, MarksReading::Unreadable) << c.text;
        EXPECT_EQ(read.problem, c.problem) << c.text;
    }
}

}  // namespace
}  // namespace sonara4
