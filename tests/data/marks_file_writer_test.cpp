// The marks file written beside a session: read back as written, edited per report, carried
// to a copy of the session, and never left half written.
#include "data/marks_file_writer.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/atomic_file_replacement.h"
#include "data/clock_time.h"
#include "data/level_reading.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

HistoryLevels Levels(const char* start, int count)
{
    HistoryLevels history;
    history.AddBlockStart(*ClockTimeOfDate(start));
    for (int i = 0; i < count; ++i) history.AddLevel(ReadLevelText("60"));
    history.Finish(1.0, {0.0, 200.0});
    return history;
}

MarksFile TwoReports()
{
    MarksFile marks;
    SetReportExclusions(marks, 4, Levels("2024/05/12 11:00:00", 5), {{"dog", 1.5, 2.25}});
    SetReportExclusions(marks, 2, Levels("2024/05/12 10:30:00", 3),
                        {{"lorry \"big\" \xc3\xa9", 0.0, 1.0}, {"", 2.0, 3.0}});
    return marks;
}

TEST(MarksFileWriter, WhatIsWrittenReadsBackTheSameReportByReport)
{
    const MarksFile marks = TwoReports();
    ASSERT_EQ(marks.reports.size(), 2u);
    EXPECT_EQ(marks.reports[0].section, 2);  // kept in section order

    const MarksReadResult read = ParseMarksDocument(MarksDocumentText(marks));
    ASSERT_EQ(read.outcome, MarksReading::Read) << read.problem;
    ASSERT_EQ(read.marks.reports.size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        const ReportMarks& a = marks.reports[r];
        const ReportMarks& b = read.marks.reports[r];
        EXPECT_EQ(a.section, b.section);
        EXPECT_EQ(a.firstBlockStart, b.firstBlockStart);
        EXPECT_EQ(a.levelCount, b.levelCount);
        ASSERT_EQ(a.exclusions.size(), b.exclusions.size());
        for (std::size_t e = 0; e < a.exclusions.size(); ++e) {
            EXPECT_EQ(a.exclusions[e].name, b.exclusions[e].name);
            EXPECT_EQ(a.exclusions[e].fromSeconds, b.exclusions[e].fromSeconds);
            EXPECT_EQ(a.exclusions[e].toSeconds, b.exclusions[e].toSeconds);
        }
    }
    // The written marks attach to their own data only.
    EXPECT_NE(MarksOfReport(read.marks, 2, Levels("2024/05/12 10:30:00", 3)).marks, nullptr);
    EXPECT_TRUE(MarksOfReport(read.marks, 2, Levels("2024/05/12 10:30:00", 4)).setAside);

    // No exclusions left: the report has no entry.
    MarksFile edited = marks;
    SetReportExclusions(edited, 2, Levels("2024/05/12 10:30:00", 3), {});
    ASSERT_EQ(edited.reports.size(), 1u);
    EXPECT_EQ(edited.reports[0].section, 4);
}

TEST(MarksFileWriter, ACopyTakesTheMarksOfTheReportsItKeepsRenumbered)
{
    testing::TempDir dir;
    std::string problem;
    ASSERT_TRUE(WriteMarksFile(MarksFilePath(dir.file("a.sal")), TwoReports(), problem)) << problem;

    // Save as: everything.
    ASSERT_TRUE(CarryMarks(dir.file("a.sal"), dir.file("all.sal"), {}, problem)) << problem;
    EXPECT_EQ(testing::ReadBytes(MarksFilePath(dir.file("all.sal"))), testing::ReadBytes(MarksFilePath(dir.file("a.sal"))));

    // A selected save of sections 3 and 4 (in that order): section 4 becomes section 2.
    ASSERT_TRUE(CarryMarks(dir.file("a.sal"), dir.file("some.sal"), {3, 4}, problem)) << problem;
    const MarksReadResult some = ReadMarksFile(MarksFilePath(dir.file("some.sal")));
    ASSERT_EQ(some.marks.reports.size(), 1u);
    EXPECT_EQ(some.marks.reports[0].section, 2);
    EXPECT_EQ(some.marks.reports[0].exclusions[0].name, "dog");

    // Nothing to carry: marks left at the copy's name for the file it replaced go.
    ASSERT_TRUE(CarryMarks(dir.file("a.sal"), dir.file("some.sal"), {1}, problem)) << problem;
    EXPECT_FALSE(std::filesystem::exists(MarksFilePath(dir.file("some.sal"))));
}

TEST(MarksFileWriter, AWriteCutShortLeavesTheOldFile)
{
    testing::TempDir dir;
    const std::string path = MarksFilePath(dir.file("a.sal"));
    std::string problem;
    ASSERT_TRUE(WriteMarksFile(path, TwoReports(), problem)) << problem;
    const std::string before = testing::ReadBytes(path);

    // Many marks, and files may grow no larger than the old one: the write fails midway.
    MarksFile big = TwoReports();
    for (int i = 0; i < 2000; ++i) big.reports[0].exclusions.push_back({"event", i * 10.0, i * 10.0 + 5});
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = before.size();
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteMarksFile(path, big, problem);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(written);
    EXPECT_NE(problem.find(path), std::string::npos) << problem;
    EXPECT_EQ(testing::ReadBytes(path), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string().rfind(TemporaryNamePrefix("a.sal.marks"), 0), 0u) << entry.path();
}

}  // namespace
}  // namespace sonara4
