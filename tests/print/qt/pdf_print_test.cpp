// Report pages printed to PDF and read back: titles, page numbers, the summary's
// continued numbering, pagination, hidden columns, and every row of a long history on
// paper exactly once and in order, on several papers and resolutions.
#include "print/qt/pdf_print.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QPageSize>
#include <filesystem>
#include <sstream>

#include "print/list_page_layout.h"
#include "print/qt/page_painter.h"
#include "print/report_print_lists.h"
#include "print/qt/pdf_read_back.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::PdfPageCount;
using testing::PdfPages;
using testing::Squeezed;
using testing::TempDir;

// The time each page is expected to carry beside its page number; the footer check below spells it
// out, so the two have to change together.
const PrintTime kTime{2024, 5, 12, 10, 30, 0};

// The report holds values + 1 rows, since the start-date row comes before the levels. Counting
// from 100001 gives each label seven characters ("L" and six digits), which is how the
// long-history test picks them out of the page text.
Report History(int values)
{
    Report report;
    report.program = 1;
    report.headerRows = {{kReportImage, {"LEQ HISTORY"}}, {}, {kValueRowImage, {"2024/05/12  10:30:00", "20", "3", "1 s", "85 dB"}}};
    report.tableColumns = {{"Value", 300}};
    report.rows.push_back("Start Date-Time :2024/05/12  10:30:00");
    for (int i = 1; i <= values; ++i) report.rows.push_back("L" + std::to_string(100000 + i) + " dB");
    return report;
}

// Rows per page of the list pages on a PDF of these options.
int RowsPerPageOn(const PdfPrintOptions& options)
{
    // The writer serves only as a paint device to measure on. Its probe file gets a folder of its
    // own, gone when the function returns, so it never mixes with a test's output.
    TempDir dir;
    QPdfWriter writer(QString::fromStdString(dir.file("probe.pdf")));
    writer.setResolution(options.resolution);
    writer.setPageSize(QPageSize(QSizeF(options.pageWidthMm, options.pageHeightMm), QPageSize::Millimeter));
    // With no margins the rows are counted over the whole sheet; the page counts the tests expect
    // hold only while the print job measures its pages the same way.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return RowsPerPage(MeasurePage(writer, MakePageFonts(writer)));
}

std::string PrintToPdf(const TempDir& dir, const std::vector<PrintDocument>& documents, const PdfPrintOptions& options = {})
{
    const std::string path = dir.file("out.pdf");
    // An earlier out.pdf is removed first, so whatever is read back comes from this call. A failed
    // print is noted but the path is still returned.
    std::filesystem::remove(path);
    std::string error;
    EXPECT_TRUE(PrintListDocumentsToPdf(documents, path, options, kTime, error)) << error;
    return path;
}

TEST(PdfPrint, EveryRowOfALongHistoryIsPrintedOnceAndInOrder)
{
    const Report report = History(1500);
    struct Paper {
        double w, h;
        int dpi;
    };
    // The papers and resolutions vary together, from 72 to 1200 dpi, so rounding of row heights
    // differs from case to case while the rows to be found stay the same.
    for (const Paper& p : {Paper{210, 297, 600}, Paper{210, 297, 72}, Paper{148, 210, 300}, Paper{215.9, 279.4, 1200},
                           Paper{297, 420, 150}}) {
        TempDir dir;
        PdfPrintOptions options;
        options.pageWidthMm = p.w;
        options.pageHeightMm = p.h;
        options.resolution = p.dpi;
        const auto documents = TablePrintDocuments(report, ReportKind::LeqHistory, "", "SL4420 - Report2    (Leq History)");
        const std::string pdf = PrintToPdf(dir, documents, options);
        const auto pages = PdfPages(pdf);
        const int perPage = RowsPerPageOn(options);
        // Rounds up: 1500 levels and the start-date row are 1501 rows, so at 50 rows a page (1501
        // + 49) / 50 gives 31 pages, the last one holding a single row.
        const int tablePages = (1501 + perPage - 1) / perPage;
        // The extra page is the summary. Both counts stop the test when wrong, because the loop
        // below indexes the pages by tablePages.
        ASSERT_EQ(PdfPageCount(pdf), tablePages + 1) << p.dpi;
        ASSERT_EQ(static_cast<int>(pages.size()), tablePages + 1);
        std::vector<int> seen;
        for (int page = 0; page < tablePages; ++page) {
            // Reading by words splits "L100001 dB" at its blank; the seven-character word gives
            // 100001 - 100000 = 1. Title words such as "Leq" are too short to be taken for a
            // level.
            std::istringstream words(pages[static_cast<std::size_t>(page)]);
            for (std::string w; words >> w;)
                if (w.size() == 7 && w[0] == 'L') seen.push_back(std::stoi(w.substr(1)) - 100000);
            EXPECT_NE(pages[static_cast<std::size_t>(page)].find("Page : " + std::to_string(page + 1)), std::string::npos);
        }
        // The count and the order are needed together: 1500 labels running 1, 2, 3 and so on leave
        // no room for a row dropped, repeated or moved at a page break.
        ASSERT_EQ(seen.size(), 1500u) << p.w << "x" << p.h << " at " << p.dpi;
        for (int i = 0; i < 1500; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)], i + 1);
    }
}

TEST(PdfPrint, TitlesFootersAndTheSummaryContinuingThePageNumbers)
{
    TempDir dir;
    const PdfPrintOptions options;
    // The capacity is measured, not fixed, because it depends on the fonts. At 50 rows a page the
    // report gets 149 levels, which with the start-date row fill 150 places.
    const int perPage = RowsPerPageOn(options);
    // Exactly three pages of rows: the start-date row and 3 x perPage - 1 levels.
    const Report report = History(3 * perPage - 1);
    const std::string pdf = PrintToPdf(dir, TablePrintDocuments(report, ReportKind::LeqHistory, "\r\nwindy day\r\n",
                                                                "SL4420 - Report2    (Leq History)"));
    // A full last page must not open an empty one after it: three table pages and the summary make
    // four.
    ASSERT_EQ(PdfPageCount(pdf), 4);
    const auto pages = PdfPages(pdf);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(pages[i].find("SL4420 - Report2"), std::string::npos) << i;
        EXPECT_NE(pages[i].find("(Leq History)"), std::string::npos) << i;
        EXPECT_NE(pages[i].find("Page : " + std::to_string(i + 1)), std::string::npos) << i;
        // The gaps between the footer's parts vary in the page text, so they are squeezed to one
        // blank. As the time must follow the number directly, "Page : 1" cannot be matched by a
        // longer number here.
        EXPECT_NE(Squeezed(pages[i]).find("Page : " + std::to_string(i + 1) + " 2024/05/12 10:30:00"), std::string::npos) << i;
    }
    EXPECT_NE(pages[0].find("Value"), std::string::npos);
    EXPECT_NE(pages[2].find("L" + std::to_string(100000 + 3 * perPage - 1)), std::string::npos);
    EXPECT_NE(pages[3].find("Report Summary"), std::string::npos);
    // The expected lines are squeezed as well, since some are written with two blanks before the
    // colon. The values 20 and 85 dB come from the third header row that History fills.
    for (const char* line : {"INSTRUMENT PARAMETER :", "GAIN: 20", "NOISE EVENT THRESHOLD  : 85 dB", "COMMENTS :", "windy day"})
        EXPECT_NE(Squeezed(pages[3]).find(Squeezed(line)), std::string::npos) << line;
}

TEST(PdfPrint, AnEmptyTablePrintsOnePageWithItsFrameAndAHiddenColumnIsLeftOut)
{
    TempDir dir;
    Report report = History(0);
    // History(0) still puts in the start-date row, so the rows are cleared to get a table that is
    // really empty.
    report.rows.clear();
    // A width of 0 marks the hidden column. The title avoids the word "Leq", so finding it on the
    // page could only mean that the column was printed.
    report.tableColumns = {{"Freq", 120}, {"Leq", 0}};
    const auto documents = TablePrintDocuments(report, ReportKind::Spectrum, "", "Empty spectrum");
    // Only the table document is passed on; with the summary behind it there would be a second
    // page.
    const std::string pdf = PrintToPdf(dir, {documents[0]});
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const auto pages = PdfPages(pdf);
    EXPECT_NE(pages[0].find("Empty spectrum"), std::string::npos);
    EXPECT_NE(pages[0].find("Freq"), std::string::npos);
    EXPECT_EQ(pages[0].find("Leq"), std::string::npos);
    EXPECT_NE(pages[0].find("Page : 1"), std::string::npos);
}

TEST(PdfPrint, ACancelledJobLeavesNoFile)
{
    TempDir dir;
    const Report report = History(3000);
    const auto documents = TablePrintDocuments(report, ReportKind::LeqHistory, "", "T");
    std::string error;
    int calls = 0;
    // The callback's answer decides whether the job goes on: 1 printed page gives true, 2 give
    // false, so a job that stops at the first false makes exactly two calls.
    EXPECT_FALSE(PrintListDocumentsToPdf(documents, dir.file("c.pdf"), {}, kTime, error, [&](int printed, int total) {
        ++calls;
        // More than two pages in total means the cancel falls in the middle of the job and not at
        // its end.
        EXPECT_GT(total, 2);
        return printed < 2;
    }));
    EXPECT_EQ(calls, 2);
    EXPECT_NE(error.find("cancelled"), std::string::npos);
    // The whole folder must be empty, which covers a half-written target as well as any temporary
    // file beside it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace sonara4
