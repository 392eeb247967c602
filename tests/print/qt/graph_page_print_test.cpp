// The printed graph page of graph mode: a Leq history graph page portrait and landscape and a
// spectrum chart page on a PDF printer, read back as text, and the same pages drawn on
// printer-sized images, where the places of the title, the information line, the graph and
// the legend are measured from the pixels.
#include "print/qt/graph_page_print.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graph/graph_wnd.h"
#include "print/qt/pdf_read_back.h"
#include "report_graph/chart_feeders.h"
#include "report_graph/history_graph.h"
#include "report_graph/report_dumps.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::HistoryBody;
using testing::LeqRecord;
using testing::PdfPageCount;
using testing::PdfPages;
using testing::PdfWord;
using testing::PdfWords;
using testing::Squeezed;
using testing::SpectrumRecord;
using testing::TempDir;

constexpr int kDotsPerMeterAt300Dpi = 11811;

// A Leq history report with its graph, as the main window holds them in graph mode: with
// both limit lines unless told otherwise.
struct HistoryPage {
    Report report = LeqRecord(HistoryBody({52.1, 55.3, 61.8, 58.0, 49.7, 66.2, 63.5, 57.9}), 0);
    CGraphWnd graphs;
    explicit HistoryPage(bool limitsShown = true)
    {
        ReportGraphOptions options;
        options.limitsShown = limitsShown;
        options.upperLimit = "65";
        options.lowerLimit = "50";
        BuildHistoryGraph(report, options, graphs);
    }
    GraphPageRequest Request() const
    {
        GraphPageRequest request;
        request.graphs = &graphs;
        request.startDate = report.startDate;
        request.timeStep = report.timeStep;
        request.channelNames = {"CH1"};
        return request;
    }
};

PrintGraphSize Custom(const char* length, const char* width)
{
    return {PrintGraphType::Custom, length, width};
}

ChartModel SpectrumChart()
{
    const Report report = SpectrumRecord({"  31.5      61.2 |**", "  63        70.4 |***", "  125       75.0 |****",
                                          "  250       82.3 |*****", "  1.0k      90.1 |******"},
                                         0);
    ChartModel chart;
    FeedSpectrumChart(report, chart);
    return chart;
}

// Prints the page on a PDF printer at 600 dpi and returns the text of its pages.
std::vector<std::string> PrintToPdf(const std::string& pdf, QPageLayout::Orientation orientation,
                                    const std::string& title, const GraphPageRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    QPainter painter(&printer);
    EXPECT_TRUE(PaintReportGraphPage(painter, printer, title, request));
    painter.end();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    return PdfPages(pdf);
}

// A white page of the printer's area at 300 dpi with the graph page drawn on it.
std::unique_ptr<QImage> DrawOnImage(const GraphPrinterPage& page, const std::string& title,
                                    const GraphPageRequest& request, bool* drawn = nullptr)
{
    auto image = std::make_unique<QImage>(page.areaWidth, page.areaLength, QImage::Format_RGB32);
    image->setDotsPerMeterX(kDotsPerMeterAt300Dpi);
    image->setDotsPerMeterY(kDotsPerMeterAt300Dpi);
    image->fill(Qt::white);
    QPainter painter(image.get());
    const bool result = PaintReportGraphPage(painter, page, title, request);
    if (drawn) *drawn = result;
    return image;
}

bool Ink(const QImage& image, int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); }

// The bounding box of everything not white inside region (empty when all is white).
QRect InkBounds(const QImage& image, const QRect& region)
{
    QRect bounds;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Ink(image, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(GraphPagePrint, HistoryPageCarriesTitleInformationLineAndLegendInEitherOrientation)
{
    const HistoryPage history;
    ASSERT_FALSE(history.report.startDate.empty());
    ASSERT_FALSE(history.report.timeStep.empty());
    TempDir dir;
    const std::string title = "SL4420 - Report1    (Leq History)";
    const std::string portrait =
        Squeezed(PrintToPdf(dir.file("portrait.pdf"), QPageLayout::Portrait, title, history.Request()).at(0));
    const std::string landscape =
        Squeezed(PrintToPdf(dir.file("landscape.pdf"), QPageLayout::Landscape, title, history.Request()).at(0));
    for (const std::string* page : {&portrait, &landscape}) {
        for (const std::string& expected :
             {Squeezed(title), Squeezed("Start Date: " + history.report.startDate), "Step: " + history.report.timeStep,
              std::string("Legend"), std::string("CH1: CH1"), std::string("Upper Limit"), std::string("Lower Limit"),
              std::string("UnderFlow-OverFlow"), std::string("dB")})
            EXPECT_NE(page->find(expected), std::string::npos) << expected << " in\n" << *page;
    }
    // The printer's orientation chooses the legend's layout: a column on a portrait page, a row
    // on a landscape one.
    EXPECT_NE(portrait.find("CH1: CH1\n"), std::string::npos) << portrait;
    EXPECT_NE(landscape.find("CH1: CH1 Upper Limit"), std::string::npos) << landscape;
}

TEST(GraphPagePrint, TheLegendNamesTheMeasuringRangeAndListsOnlyTheLimitsDrawn)
{
    TempDir dir;
    const struct {
        bool limitsShown;
        std::string legend;
    } cases[] = {
        {false, "CH1: CH1\nUnderFlow-OverFlow (measuring range)"},
        {true, "CH1: CH1\nUpper Limit\nLower Limit\nUnderFlow-OverFlow (measuring range)"},
    };
    for (const auto& c : cases) {
        const HistoryPage history(c.limitsShown);
        std::string page = Squeezed(PrintToPdf(dir.file("legend.pdf"), QPageLayout::Portrait, "x", history.Request()).at(0));
        for (std::size_t at = page.find("\n "); at != std::string::npos; at = page.find("\n ")) page.erase(at + 1, 1);
        EXPECT_NE(page.find("Legend\n" + c.legend + "\n"), std::string::npos) << page;
        EXPECT_EQ(page.find("Limit") != std::string::npos, c.limitsShown) << page;
    }
}

// Each accepted page size, in both orientations: every word of the page stands clear of the
// others, the y axis has its labels and its "dB", and the information line and legend are there.
TEST(GraphPagePrint, AnyAcceptedSizeIsLaidOutWithoutOverlap)
{
    const HistoryPage history;
    TempDir dir;
    const struct {
        const char* name;
        QPageLayout::Orientation orientation;
        PrintGraphSize size;
    } cases[] = {
        {"printer's page, portrait", QPageLayout::Portrait, {}},
        {"printer's page, landscape", QPageLayout::Landscape, {}},
        {"smallest, portrait", QPageLayout::Portrait, Custom("2000", "1800")},
        {"smallest, landscape", QPageLayout::Landscape, Custom("2000", "1800")},
        {"2100 x 2970, landscape", QPageLayout::Landscape, Custom("2970", "2100")},
        {"wide and short, portrait", QPageLayout::Portrait, Custom("2000", "4900")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GraphPageRequest request = history.Request();
        request.size = c.size;
        const std::string pdf = dir.file("size.pdf");
        PrintToPdf(pdf, c.orientation, "SL4420 - Report1 (Leq History)", request);
        const std::vector<PdfWord> words = PdfWords(pdf);
        // The y ruler's labels read upwards: taller than wide; the x ruler's are clock times.
        int xLabels = 0, yLabels = 0;
        std::set<std::string> texts;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PdfWord& w = words[i];
            texts.insert(w.text);
            if (w.text.find_first_not_of("0123456789.:") == std::string::npos)
                ++(w.yMax - w.yMin > w.xMax - w.xMin ? yLabels : xLabels);
            for (std::size_t j = i + 1; j < words.size(); ++j)
                EXPECT_FALSE(words[i].Overlaps(words[j])) << words[i].text << " over " << words[j].text;
        }
        for (const char* expected : {"dB", "Date:", "Step:", "Legend", "(measuring", "Upper"})
            EXPECT_EQ(texts.count(expected), 1u) << expected;
        EXPECT_GE(xLabels, 1);
        EXPECT_GE(yLabels, 1);
    }
}

TEST(GraphPagePrint, ChartPageCarriesTitleAndValueAxisButNoInformationLine)
{
    const ChartModel chart = SpectrumChart();
    GraphPageRequest request;
    request.chart = &chart;
    request.startDate = "12 MAY 24";
    request.timeStep = "1 s";
    TempDir dir;
    const std::string page =
        Squeezed(PrintToPdf(dir.file("chart.pdf"), QPageLayout::Portrait, "Spectrum page", request).at(0));
    for (const char* expected : {"Spectrum page", "80 dB", "140 dB", "31.5", "Hz"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << " in\n" << page;
    EXPECT_EQ(page.find("Start Date"), std::string::npos) << page;
    EXPECT_EQ(page.find("Legend"), std::string::npos) << page;
}

// Where the parts of the graph page must be, in device units of the page.
struct GraphPageCase {
    const char* name;
    GraphPrinterPage printer;
    PrintGraphSize size;
    QPoint title, startDate, step;
    int graphLeft, graphTop, graphRight, graphBottom;
    QPoint channelSwatch, upperLimitSwatch;  // a pixel inside the CH1 and "Upper Limit" swatches
};

// A4 at 300 dpi: 2480 x 3508 pixels.
const GraphPageCase kGraphPageCases[] = {
    {"portrait", {2480, 3508, false}, {}, {140, 99}, {124, 2455}, {1240, 2455}, 124, 206, 2356, 2338,
     {1405, 2831}, {1405, 2951}},
    {"landscape", {3508, 2480, true}, {}, {173, 140}, {248, 1894}, {1488, 1894}, 175, 233, 3421, 1803,
     {348, 2420}, {948, 2420}},
    {"custom 2100 x 2970 on portrait A4", {2480, 3508, false}, Custom("2970", "2100"), {118, 84}, {105, 2079},
     {1050, 2079}, 124, 206, 1976, 1980, {1378, 2427}, {1378, 2547}},
};

TEST(GraphPagePrint, GraphPageLayoutFollowsOrientationAndPageExtent)
{
    const HistoryPage history;
    for (const GraphPageCase& c : kGraphPageCases) {
        SCOPED_TRACE(c.name);
        GraphPageRequest request = history.Request();
        request.size = c.size;
        request.startDate = "12 MAY 24";  // short enough for the line at 300 dpi
        bool drawn = false;
        const auto image = DrawOnImage(c.printer, "SL4420 - REPORT1", request, &drawn);
        ASSERT_TRUE(drawn);

        // Title: the only thing above the graph, its character cell's corner at the title point.
        const QRect title = InkBounds(*image, QRect(0, 0, image->width(), c.graphTop - 1));
        EXPECT_GE(title.left(), c.title.x());
        EXPECT_LE(title.left(), c.title.x() + 20);
        EXPECT_GE(title.top(), c.title.y());
        EXPECT_LE(title.top(), c.title.y() + 40);

        // Graph: rulers from the left and top edges, the plot's outline at the right and bottom.
        const int middleY = (c.graphTop + c.graphBottom) / 2, middleX = (c.graphLeft + c.graphRight) / 2;
        const QRect row = InkBounds(*image, QRect(0, middleY, image->width(), 1));
        EXPECT_EQ(row.left(), c.graphLeft);
        EXPECT_NEAR(row.right(), c.graphRight, 1);
        const QRect column = InkBounds(*image, QRect(middleX, title.bottom() + 1, 1, c.startDate.y() - title.bottom()));
        EXPECT_EQ(column.top(), c.graphTop);
        EXPECT_NEAR(column.bottom(), c.graphBottom, 1);

        // Information line: "Start Date" from its point, "Step" from its own, nothing in between
        // it and the graph.
        const QRect info = InkBounds(*image, QRect(0, c.graphBottom + 2, image->width(), c.startDate.y() + 64 - c.graphBottom - 2));
        EXPECT_GE(info.top(), c.startDate.y());
        EXPECT_LE(info.top(), c.startDate.y() + 25);
        EXPECT_GE(info.left(), c.startDate.x());
        EXPECT_LE(info.left(), c.startDate.x() + 20);
        const QRect band(0, c.startDate.y(), image->width(), 64);
        EXPECT_TRUE(InkBounds(*image, QRect(c.step.x() - 30, band.top(), 30, band.height())).isEmpty());
        const QRect step = InkBounds(*image, QRect(c.step.x(), band.top(), image->width() - c.step.x(), band.height()));
        EXPECT_LE(step.left(), c.step.x() + 20);

        // Legend: placed from its top and the page extent, laid out by the orientation.
        EXPECT_EQ(image->pixel(c.channelSwatch), qRgb(0, 0, 255));
        EXPECT_EQ(image->pixel(c.upperLimitSwatch), qRgb(255, 0, 255));
    }
}

TEST(GraphPagePrint, ChartPageIsPrintedWithItsOwnMarginOnThePageExtent)
{
    ChartModel chart = SpectrumChart();
    chart.printMargin = 400;  // whatever the screen left there, the page uses 60
    GraphPageRequest request;
    request.chart = &chart;
    const auto image = DrawOnImage({2480, 3508, false}, "Spectrum", request);
    // The chart's frame runs from 2 x 60 to the page width - 2 x 60, from 5 % to 75 % of the length.
    const QRect frameRow = InkBounds(*image, QRect(0, 3508 / 2, 2480, 1));
    EXPECT_EQ(frameRow.left(), 120);
    EXPECT_NEAR(frameRow.right(), 2480 - 120, 1);

    // A custom extent is the chart's page: its frame ends 120 units inside the custom width.
    request.size = Custom("2970", "2100");
    const auto custom = DrawOnImage({2480, 3508, false}, "Spectrum", request);
    EXPECT_NEAR(InkBounds(*custom, QRect(0, 2970 / 2, 2480, 1)).right(), 2100 - 120, 1);
}

TEST(GraphPagePrint, NothingToDrawOrNoPageGivesFalseAndOddSizesStillPrint)
{
    const HistoryPage history;
    const GraphPrinterPage a4{2480, 3508, false};
    bool drawn = true;
    DrawOnImage(a4, "x", GraphPageRequest{}, &drawn);
    EXPECT_FALSE(drawn) << "neither graph nor chart";

    // A printer without a printable area gives no page.
    QImage empty(10, 10, QImage::Format_RGB32);
    QPainter painter(&empty);
    EXPECT_FALSE(PaintReportGraphPage(painter, GraphPrinterPage{0, 0, false}, "x", history.Request()));
    painter.end();

    // A custom size with empty values (the dialog's OK on empty edits) or one too small for
    // the page's parts (from a hand-edited Sonara4.ini) prints the page of the printer's area.
    // The first text drawn in the process may come out a few pixels different while the
    // font is being set up: one page is drawn first, so that the two compared are alike.
    DrawOnImage(a4, "SL4420 - REPORT1", history.Request());
    const auto automatic = DrawOnImage(a4, "SL4420 - REPORT1", history.Request());
    GraphPageRequest request = history.Request();
    request.size = Custom("", "");
    EXPECT_TRUE(*DrawOnImage(a4, "SL4420 - REPORT1", request, &drawn) == *automatic);
    EXPECT_TRUE(drawn);
    request.size = Custom("40", "30");
    EXPECT_TRUE(*DrawOnImage(a4, "SL4420 - REPORT1", request, &drawn) == *automatic);
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace sonara4
