#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <string>

#include "report_graph/chart_model.h"
#include "report_graph/qt/chart_layout.h"

namespace sonara4 {

inline const QColor kBlue(0, 0, 255);

// A spectrum of 31 third-octave bands as the spectrum feeder leaves it for a gain of 20: range
// 60 to 120 dB, band 4 at the bottom of the range (an empty bar), band 17 above the top.
inline ChartModel SpectrumChart()
{
    static const char* const kBands[] = {"20",   "25",   "31.5", "40",  "50",   "63",  "80",  "100",
                                         "125",  "160",  "200",  "250", "315",  "400", "500", "630",
                                         "800",  "1k",   "1.25k", "1.6k", "2k", "2.5k", "3.15k", "4k",
                                         "5k",   "6.3k", "8k",   "10k", "12.5k", "16k", "20k"};
    ChartModel chart;
    chart.SetRange(60, 120, 4);
    chart.percent = false;
    for (int k = 0; k < 31; ++k) {
        const float value = k == 4 ? 60.0f : (k == 17 ? 130.0f : 61.0f + static_cast<float>((k * 7) % 55));
        chart.AddItem(kBands[k], value, {0, 0, 255}, -1);
    }
    chart.barPitch = 15;
    chart.unit = "Hz";
    return chart;
}

// A statistics table of 36 classes of 2 dB (75 to 145 dB) in percent; the classes below 85
// and every fifth one are empty.
inline ChartModel StatisticsChart()
{
    ChartModel chart;
    chart.SetRange(0, 100, 4);
    chart.percent = true;
    for (int k = 0; k < 36; ++k) {
        const float value = k < 5 || k % 5 == 0 ? 0.0f : static_cast<float>((k * 13) % 40) + 0.5f;
        chart.AddItem(std::to_string(75 + 2 * k), value, {0, 0, 255}, -1);
    }
    chart.barPitch = 12;
    chart.unit = "dB";
    return chart;
}

// Expects a bar of colour `color` with its outline's left column at x1, from row `top` down to
// row `base` - 1, and no bar colour right above and below it.
inline void ExpectBar(const QImage& image, int x1, int top, int base, const QColor& color, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(image.pixelColor(x1, top), color) << "top at " << top;
    EXPECT_EQ(image.pixelColor(x1, base - 1), color) << "bottom at " << base - 1;
    EXPECT_NE(image.pixelColor(x1, top - 1), color) << "above the top at " << top - 1;
    EXPECT_NE(image.pixelColor(x1, base), color) << "below the base at " << base;
    EXPECT_NE(image.pixelColor(x1 - 1, (top + base) / 2), color) << "left of the bar";
}

// Pixels darker than mid-grey inside r: where text was drawn.
inline int DarkPixels(const QImage& image, const QRect& r)
{
    int count = 0;
    const QRect inside = r.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++count;
    return count;
}

// The texts of a drawing, in drawing order.
inline std::vector<std::string> Texts(const ChartDrawing& drawing)
{
    std::vector<std::string> texts;
    for (const ChartText& t : drawing.texts) texts.push_back(t.text.toStdString());
    return texts;
}

}  // namespace sonara4
