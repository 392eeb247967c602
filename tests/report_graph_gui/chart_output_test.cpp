// The bar chart drawn off the screen: the clipboard picture (window size, copy scale) and the
// printed page (bar positions on an image page, texts of a PDF page read back).
#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <algorithm>

#include "report_graph/qt/chart_painter.h"
#include "report_graph_gui/chart_fixture.h"

namespace sonara4 {
namespace {

TEST(ChartPicture, SpectrumAtCopyScaleSixInAFramedPictureOfTheWindowSize)
{
    ChartModel chart = SpectrumChart();
    const QImage image = ChartClipboardPicture(chart, QSize(700, 500), 6);
    chart.copyScale = 6;  // for the layouts read below
    ASSERT_EQ(image.size(), QSize(700, 500));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0)) << "frame";
    EXPECT_EQ(image.pixelColor(699, 499), QColor(0, 0, 0)) << "frame";
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 255, 255));
    // Bars 15 pixels apart, 8 pixels in, 6 pixels per dB above the base 55 pixels from the bottom.
    const int base = 500 - 55;
    for (int k = 0; k < 31; ++k) {
        const float value = std::min(chart.items[k].value, 120.0f);
        const int height = std::max(static_cast<int>((value - 60.0f) * 6.0f), 2);
        ExpectBar(image, k * 15 + 8 + 225, base - height, base, kBlue, "band " + std::to_string(k));
    }
    const std::vector<std::string> texts = Texts(CopyChartDrawing(chart, image.rect()));
    for (const char* text : {"60 dB", "90 dB", "120 dB", "20", "40", "20k", "Hz"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "25"), texts.end()) << "labels every third band";

    // A thirty-third band carries the unit instead of its label, and no unit follows it.
    ChartModel wide = chart;
    wide.AddItem("25k", 70.0f, {0, 0, 255}, -1);
    wide.AddItem("31.5k", 70.0f, {0, 0, 255}, -1);
    const ChartDrawing wideDrawing = CopyChartDrawing(wide, image.rect());
    std::vector<QRect> unitRects;
    for (const ChartText& t : wideDrawing.texts)
        if (t.text == QStringLiteral("Hz")) unitRects.push_back(t.rect);
    ASSERT_EQ(unitRects.size(), 1u);
    EXPECT_EQ(unitRects[0], QRect(32 * 15 + 231, base + 10, 9, 20)) << "under the thirty-third bar";
}

TEST(ChartPicture, StatisticsAtCopyScaleThreeAndEmptyChart)
{
    const ChartModel chart = StatisticsChart();
    const QImage image = ChartClipboardPicture(chart, QSize(700, 450), 3);
    ASSERT_EQ(image.size(), QSize(700, 450));
    const int base = 450 - 55;
    for (int k = 0; k < 36; ++k) {
        const int height = std::max(static_cast<int>(chart.items[k].value * 3.0f), 2);
        ExpectBar(image, k * 12 + 6 + 225, base - height, base, kBlue, "class " + std::to_string(k));
    }
    const std::vector<std::string> texts = Texts(CopyChartDrawing(chart, image.rect()));  // copy scale 3
    for (const char* text : {"0 dB%", "25 dB%", "100 dB%", "75", "139", "dB"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Hz"), texts.end()) << "a statistics picture has no Hz";

    const QImage empty = ChartClipboardPicture(ChartModel{}, QSize(320, 240), 3);
    ASSERT_EQ(empty.size(), QSize(320, 240));
    EXPECT_EQ(DarkPixels(empty, empty.rect()), 0) << "nothing drawn for no bars";
    EXPECT_TRUE(ChartClipboardPicture(chart, QSize(0, 0), 3).isNull());
}

TEST(ChartPrint, BarsOnTheCustomPageWhereTheFormulasPutThem)
{
    // The default custom page extent, 2100 x 2970 units; margin 60, bar pitch 2100 / 40 = 52,
    // 2970 / 100 = 29 units per dB, base line at 0.7 of the page less pitch + 8.
    const ChartModel chart = SpectrumChart();
    QImage page(2100, 2970, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PrintChart(painter, chart, 2970, 2100, "Spectrum");
    }
    const int base = static_cast<int>(2970 * 0.7 - 23);
    for (int k = 0; k < 31; ++k) {
        const float value = std::min(chart.items[k].value, 120.0f);
        // Lines are 2100 / 1000 = 2 units thick on this page: an empty bar is 4 units high.
        const int height = std::max(static_cast<int>((value - 60.0f) * 29.0f), 4);
        ExpectBar(page, 52 * k + 6 + 60 + 220, base - height, base, kBlue, "band " + std::to_string(k));
    }
    EXPECT_EQ(page.pixelColor(120, 1000), QColor(0, 0, 0)) << "left side of the frame";
    EXPECT_GT(DarkPixels(page, QRect(148, 0, 400, 70)), 100) << "title";
}

TEST(ChartPrint, PdfPageCarriesTitleValueAxisAndBandLabels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        PrintChart(painter, SpectrumChart(), printer.height(), printer.width(), "Spectrum of report 3");
    }
    ASSERT_GT(QFileInfo(path).size(), 0);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Spectrum of report 3", "60 dB", "105 dB", "120 dB", "1.25k", "20k", "Hz"})
        EXPECT_TRUE(out.contains(QString::fromLatin1(expected))) << expected << " in\n" << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("1.6k"))) << "labels every third band";
}

}  // namespace
}  // namespace sonara4
