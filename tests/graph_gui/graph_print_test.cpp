// The graph window drawn into other devices: a PDF page (read back with pdftotext) and an
// image at printer resolution, where rulers and marks keep their physical size.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include "graph/graph_wnd.h"
#include "graph/qt/graph_legend_painter.h"
#include "graph/qt/graph_painter.h"
#include "graph/ruler_layout.h"

namespace sonara4 {
namespace {

void FillGraph(CGraphWnd& graphs)
{
    const int g = graphs.AddGraph({0, 0, 255}, "CH1", false);
    for (int i = 0; i <= 1000; i += 10) graphs.AddPoint(g, i, 40 + (i % 200) / 4.0, false);
    graphs.SetAxisFormat("Time", "sec", 0, 1, false);
    graphs.SetAxisFormat("Channel", "dB", 2, 0, false);
    graphs.SetAxisRange(0, 1000, 40, 100, false);
}

TEST(GraphPrint, PdfPageCarriesRulersAndLegend)
{
    CGraphWnd graphs;
    FillGraph(graphs);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("graph.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        const int w = pdf.width(), h = pdf.height();
        PaintGraphWindow(painter, QRect(w / 10, h / 10, w * 8 / 10, h / 3), graphs);
        PaintPrintedLegend(painter, 0, h / 2, h, w, 1,
                           {{"CH1: CH1", {0, 0, 255}}, {"Upper Limit", {255, 0, 255}}, {"Lower Limit", {0, 255, 255}},
                            {"UnderFlow-OverFlow", {255, 0, 0}}});
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"sec E3", "dB", "0.5", "Legend", "CH1: CH1", "Upper Limit", "Lower Limit",
                                 "UnderFlow-OverFlow"})
        EXPECT_TRUE(out.contains(QString::fromLatin1(expected))) << expected << " in\n" << out.toStdString();
}

TEST(GraphPrint, ImageAtPrinterResolutionKeepsPhysicalSizes)
{
    CGraphWnd graphs;
    FillGraph(graphs);
    QImage image(3000, 2000, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);  // 300 pixels per inch
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintGraphWindow(painter, image.rect(), graphs);
    }
    const int thickness = RulerMetrics(300).thickness;
    EXPECT_EQ(thickness, 50);
    // The horizontal ruler's bottom line runs along y = thickness - 1, in black; the plot
    // (white) starts right below it.
    EXPECT_EQ(image.pixel(1500, thickness - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(thickness - 1, 1000), qRgb(0, 0, 0)) << "the vertical ruler's axis line";
    EXPECT_NE(image.pixel(1500, thickness - 10), qRgb(255, 255, 255)) << "ruler background";
    EXPECT_EQ(image.pixel(2900, 100), qRgb(255, 255, 255)) << "plot background";
}

TEST(GraphPrint, DegenerateInputDrawsWithoutFailing)
{
    CGraphWnd graphs;
    const int g = graphs.AddGraph({0, 0, 255}, "one", false);
    graphs.AddPoint(g, 5, 5, false);
    const int flat = graphs.AddGraph({255, 0, 0}, "flat", false);
    for (int i = 0; i < 100; ++i) graphs.AddPoint(flat, 1e300, 7, false);
    graphs.AddGraph({0, 255, 0}, "empty", false);
    graphs.SetAxisRange(1e-300, 2e-300, -1e308, 1e308, false);
    QImage image(300, 200, QImage::Format_RGB32);
    for (const QRect r : {image.rect(), QRect(0, 0, 0, 0), QRect(10, 10, 1, 1), QRect(0, 0, 20, 20)}) {
        QPainter painter(&image);
        PaintGraphWindow(painter, r, graphs);
    }
    // Fit over a graph whose points all share x = 1e300: a usable range around it.
    graphs.GetGraph(g)->m_bVisible = false;
    ASSERT_TRUE(graphs.Fit(FIT_PAGE));
    const AxisRanges& r = graphs.Ranges();
    EXPECT_LT(r.xFrom, 1e300);
    EXPECT_GT(r.xTo, 1e300);
    EXPECT_LT(r.yFrom, 7);
    EXPECT_GT(r.yTo, 7);
    graphs.SetGraphFlags(GF_POINTMARKS, false);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPlot(painter, image.rect(), graphs);
    painter.end();
    // The flat graph is one point in the middle of the plot, drawn as its mark.
    EXPECT_EQ(image.pixel(150, 100), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace sonara4
