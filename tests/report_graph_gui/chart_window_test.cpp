// The bar chart window shown offscreen and grabbed: bars, grid, labels and note where the
// chart's formulas put them, and odd models and sizes drawn without failing.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <algorithm>

#include "report_graph/qt/chart_window.h"
#include "report_graph_gui/chart_fixture.h"

namespace sonara4 {
namespace {

// A shown chart window of the given client size over the given model.
struct ShownChart {
    ShownChart(const ChartModel& chart, int width, int height)
    {
        window.resize(width, height);
        window.SetModel(chart);
        window.show();
        QApplication::processEvents();
    }
    QImage Grab() { return window.grab().toImage(); }

    ChartWindow window;
};

bool HasText(const ChartDrawing& drawing, const std::string& text)
{
    const std::vector<std::string> texts = Texts(drawing);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ChartWindow, SpectrumBarsGridAndLabelsWhereTheLayoutPutsThem)
{
    // 275 = 60 dB x 4 pixels + bar pitch 15 + 20: four pixels per dB. The 31 bands spread
    // over the 506 pixels right of the value labels: 16 pixels apart.
    ShownChart shown(SpectrumChart(), 600, 275);
    ASSERT_EQ(ScreenBarPitch(shown.window.Model(), 600), 16);
    ASSERT_FLOAT_EQ(shown.window.ScaleY(), 4.0f);
    const QImage image = shown.Grab();
    ASSERT_EQ(image.size(), QSize(600, 275));
    const ChartModel& chart = shown.window.Model();
    const int base = 275 - 15 - 8;
    for (int k = 0; k < 31; ++k) {
        const float value = std::min(chart.items[k].value, 120.0f);
        const int height = std::max(static_cast<int>((value - 60.0f) * 4.0f), 2);
        ExpectBar(image, k * 16 + 70, base - height, base, kBlue, "band " + std::to_string(k));
    }
    // Band 4 is at the bottom of the range: a bar 2 pixels high on the base line; band 17
    // (130 dB) stops at the top of the axis.
    ExpectBar(image, 4 * 16 + 70, base - 2, base, kBlue, "empty band");
    ExpectBar(image, 17 * 16 + 70, base - 240, base, kBlue, "band above the range");
    // Gradient: outline, then the left third fading to white, white where the right part starts.
    const int x1 = 7 * 16 + 70, mid = base - 100;  // band 7: 110 dB, 200 pixels
    EXPECT_EQ(image.pixelColor(x1 + 1, mid), kBlue);
    EXPECT_EQ(image.pixelColor(x1 + 2, mid), QColor(170, 170, 255));
    EXPECT_EQ(image.pixelColor(x1 + 3, mid), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(x1 + 8, mid), kBlue);

    // The etched grid line of the top level (120 dB), right of the bars.
    const int top = 275 - 240 - 15 - 8;
    EXPECT_EQ(image.pixelColor(590, top - 1), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(590, top), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(590, top + 1), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(590, top + 2), QColor(170, 170, 170));

    // Labels under bands 0, 3, 6, ...: text in band 0's label box, none where band 1's would end.
    const ChartDrawing drawing = ScreenChartDrawing(chart, QSize(600, 275), 4.0f);
    for (int k = 0; k < 31; ++k)
        EXPECT_EQ(HasText(drawing, chart.items[k].label), k % 3 == 0) << "band " << k;
    for (const char* text : {"60 dB", "75 dB", "90 dB", "105 dB", "120 dB", "Hz"})
        EXPECT_TRUE(HasText(drawing, text)) << text;
    const int labelTop = 275 - 15 - 3;
    EXPECT_GT(DarkPixels(image, QRect(63, labelTop, 20, 20)), 10);
    EXPECT_EQ(DarkPixels(image, QRect(84, labelTop, 14, 20)), 0);
    EXPECT_GT(DarkPixels(image, QRect(580, labelTop, 20, 18)), 10) << "the unit after the last band";

    // A taller window stretches the scale: (395 - 35) / 60 = 6 pixels per dB.
    shown.window.resize(600, 395);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(shown.window.ScaleY(), 6.0f);
    ExpectBar(shown.Grab(), 3 * 16 + 70, 395 - 23 - static_cast<int>((chart.items[3].value - 60.0f) * 6.0f), 395 - 23,
              kBlue, "band 3 after the resize");
}

TEST(ChartWindow, StatisticsClassesAtTheirOwnPitch)
{
    const ChartModel chart = StatisticsChart();
    // 332 = 100 % x 3 pixels + bar pitch 12 + 20; 36 classes in 560 pixels keep the pitch 12.
    ShownChart shown(chart, 560, 332);
    ASSERT_FLOAT_EQ(shown.window.ScaleY(), 3.0f);
    const QImage image = shown.Grab();
    const int base = 332 - 12 - 8;
    for (int k = 0; k < 36; ++k) {
        const int height = std::max(static_cast<int>(chart.items[k].value * 3.0f), 2);
        ExpectBar(image, k * 12 + 70, base - height, base, kBlue, "class " + std::to_string(k));
    }
    const ChartDrawing drawing = ScreenChartDrawing(chart, QSize(560, 332), 3.0f);
    for (int k = 0; k < 36; ++k) EXPECT_EQ(HasText(drawing, chart.items[k].label), k % 2 == 0) << "class " << k;
    for (const char* text : {"0%", "25%", "50%", "75%", "100%", "dB"}) EXPECT_TRUE(HasText(drawing, text)) << text;
    EXPECT_EQ(DarkPixels(image, QRect(60, 0, 200, 11)), 0) << "no note over the classes";
}

// Ten octave bands as the spectrum feeder leaves them for a gain of 20: the four lowest at or
// below the floor of 60 dB, drawn there and marked under range.
ChartModel OctaveSpectrum()
{
    static const char* const kBands[] = {"31.5", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"};
    static const double kLevels[] = {41.3, 58.2, 60.0, 55.5, 66.0, 72.4, 80.1, 64.2, 61.0, 90.0};
    ChartModel chart;
    chart.SetRange(60, 120, 4);
    chart.percent = false;
    for (int k = 0; k < 10; ++k) {
        const bool under = kLevels[k] <= 60.0;
        chart.AddItem(kBands[k], under ? 60.0f : static_cast<float>(kLevels[k]), {0, 0, 255}, -1);
        chart.items.back().underRange = under;
        chart.items.back().tableValue = kLevels[k];
    }
    chart.barPitch = 15;
    chart.unit = "Hz";
    return chart;
}

TEST(ChartWindow, FewBarsSpreadOverTheWidthWithUnderRangeBandsHatched)
{
    const ChartModel chart = OctaveSpectrum();
    const QSize size(900, 395);  // six pixels per dB
    ShownChart shown(chart, size.width(), size.height());
    const QImage image = shown.Grab();
    const int pitch = ScreenBarPitch(chart, size.width());
    EXPECT_EQ(pitch, (900 - 60 - 4 - 30) / 10);
    const ChartDrawing drawing = ScreenChartDrawing(chart, size, shown.window.ScaleY());
    ASSERT_EQ(drawing.bars.size(), 10u);
    EXPECT_GT(drawing.bars.back().rect.right(), 800) << "the bars reach across the chart";
    EXPECT_LE(drawing.bars.back().rect.right(), 900 - 30) << "room for the unit";
    const int base = 395 - 15 - 8;
    for (int k = 0; k < 10; ++k) {
        const QRect bar = drawing.bars[k].rect;
        EXPECT_EQ(drawing.bars[k].underRange, chart.items[k].underRange) << k;
        EXPECT_EQ(bar.bottom(), base - 1) << k;
        EXPECT_TRUE(HasText(drawing, chart.items[k].label)) << "every band labelled: " << k;
        const QColor inside = image.pixelColor(bar.center());
        if (chart.items[k].underRange) {
            // A grey stub at the floor, hatched, never blue.
            EXPECT_EQ(bar.height(), 10) << k;
            EXPECT_EQ(image.pixelColor(bar.left(), bar.center().y()), QColor(110, 110, 110)) << k;
            int hatch = 0;
            for (int x = bar.left() + 1; x < bar.right(); ++x)
                if (image.pixelColor(x, bar.center().y()) == QColor(110, 110, 110)) ++hatch;
            EXPECT_GT(hatch, 0) << k;
            EXPECT_EQ(inside.blue(), inside.red()) << k;
        } else {
            ExpectBar(image, bar.left(), bar.top(), base, kBlue, "band " + std::to_string(k));
        }
    }
    EXPECT_TRUE(HasText(drawing, "Hatched bars: under range, at or below 60 dB"));
    EXPECT_GT(DarkPixels(image, QRect(60, 0, 200, 11)), 50) << "the note at the top";

    // The readout gives the table's level, and where a band was drawn.
    const int x = drawing.bars[0].rect.center().x();
    EXPECT_EQ(ScreenBarAt(chart, size, x), 0);
    EXPECT_EQ(ScreenBarAt(chart, size, drawing.bars[5].rect.left()), 5);
    EXPECT_EQ(ScreenBarAt(chart, size, 10), -1);
    EXPECT_EQ(ScreenBarAt(chart, size, 890), -1);
    EXPECT_EQ(ChartBarReadout(chart, 0), QStringLiteral("31.5 Hz: 41.3 dB (under range, drawn at 60 dB)"));
    EXPECT_EQ(ChartBarReadout(chart, 6), QStringLiteral("2k Hz: 80.1 dB"));
    EXPECT_EQ(ChartBarReadout(chart, 10), QString());
}

TEST(ChartWindow, StatisticsRowBarsEachCarryTheirLevel)
{
    ChartModel chart;
    chart.SetRange(0, 100, 4);
    chart.barPerRow = true;
    chart.barPitch = 12;
    chart.unit = "dB";
    for (int k = 0; k < 14; ++k) chart.AddItem(std::to_string(30 + 5 * k) + ".0", k == 5 ? 60.0f : 3.0f, {0, 0, 255}, -1);
    chart.items[5].tableValue = 60.0;
    const ChartDrawing drawing = ScreenChartDrawing(chart, QSize(900, 600), ChartScaleY(chart, 600));
    for (const ChartItem& item : chart.items) EXPECT_TRUE(HasText(drawing, item.label)) << item.label;
    EXPECT_EQ(ChartBarReadout(chart, 5), QStringLiteral("55.0 dB: 60.0 %"));
    EXPECT_EQ(ChartBarReadout(chart, 0), QStringLiteral("30.0 dB: 3.0 %")) << "the bar value when no table value";
}

TEST(ChartWindow, EmptyFlatAndTinyChartsDrawWithoutFailing)
{
    ShownChart empty(ChartModel{}, 300, 200);
    const QImage blank = empty.Grab();
    EXPECT_EQ(DarkPixels(blank, blank.rect()), 0);
    EXPECT_EQ(blank.pixelColor(150, 100), QColor(255, 255, 255)) << "white background only";

    ChartModel flat = SpectrumChart();
    flat.max = flat.min;  // no value range: no scale, every bar on the base line
    ShownChart flatShown(flat, 600, 275);
    EXPECT_EQ(flatShown.window.ScaleY(), 0.0f);
    ExpectBar(flatShown.Grab(), 3 * 16 + 70, 275 - 23 - 2, 275 - 23, kBlue, "flat chart");

    for (const QSize size : {QSize(1, 1), QSize(30, 10), QSize(0, 0)}) {
        ShownChart tiny(SpectrumChart(), size.width(), size.height());
        EXPECT_EQ(tiny.window.ScaleY(), 0.0f) << "no room for bars";
        const QImage image = tiny.Grab();
        EXPECT_EQ(image.size(), tiny.window.size());
    }
}

}  // namespace
}  // namespace sonara4
