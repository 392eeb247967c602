// The labels of every report kind's graph or chart never meet and never leave their ruler:
// on the screen at three window sizes, at twice the scale, in the picture Copy to Clipboard
// and the command-line tool draw, and in the chart's picture of the tool.
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <string>

#include "app/command_ids.h"
#include "graph/qt/graph_container.h"
#include "graph/qt/graph_legend_painter.h"
#include "graph/qt/graph_ruler.h"
#include "graph/qt/graph_window.h"
#include "graph/ruler_layout.h"
#include "gui/main_frame_fixture.h"
#include "report_graph/qt/chart_layout.h"
#include "report_graph/qt/chart_window.h"

namespace sonara4 {
namespace {

using testing::MainFrameTest;

bool Crosses(const RulerLine& l, const RulerBox& b)
{
    const RulerBox line{std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2) + 1, std::max(l.y1, l.y2) + 1};
    return line.Intersects(b);
}

// The ruler that fills r (right and bottom exclusive) on a device of that thickness: its
// texts apart, inside it (clear of the other ruler's corner and of its own lines), and no
// mark through a text.
void ExpectRulerTextsApart(const RulerDrawing& d, const QRect& r, int thickness, bool horizontal,
                           const std::string& what)
{
    ASSERT_TRUE(d.hasCaption) << what << ": the ruler drew nothing";
    std::vector<RulerText> texts = d.labels;
    texts.push_back(d.caption);
    const int R = r.left() + r.width() - 1, B = r.top() + r.height() - 1;
    const RulerBox inside = horizontal ? RulerBox{r.left() + thickness + 1, r.top(), R, B}
                                       : RulerBox{r.left(), r.top() + thickness, R, B};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const RulerBox& a = texts[i].box;
        if (a.Empty()) continue;
        EXPECT_TRUE(a.left >= inside.left && a.right <= inside.right && a.top >= inside.top && a.bottom <= inside.bottom)
            << what << ": \"" << texts[i].text << "\" leaves its ruler";
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(a.Intersects(texts[j].box))
                << what << ": \"" << texts[i].text << "\" meets \"" << texts[j].text << "\"";
        for (const RulerLine& line : d.lines)
            EXPECT_FALSE(Crosses(line, a)) << what << ": a line crosses \"" << texts[i].text << "\"";
    }
}

void ExpectChartTextsApart(const std::vector<QRect>& boxes, const QRect& chart, const std::string& what)
{
    ASSERT_FALSE(boxes.empty()) << what;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(chart.contains(boxes[i])) << what << ": text " << i << " leaves the chart";
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << what << ": texts " << i << " and " << j << " meet";
    }
}

// An image of that size in logical pixels, drawn at twice the pixels, as on a screen scaled 2.
QImage ScaledTwice(QSize size)
{
    QImage image(size * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    return image;
}

struct GraphLabelsTest : MainFrameTest {
    CReportView* View() const { return frame->View(); }

    // The graph on the screen, at twice the scale, and in the picture of the clipboard and of
    // the command-line tool (at the window's size and at the tool's 600 x 400).
    void ExpectGraphLabelsApart(const std::string& what)
    {
        QApplication::processEvents();  // the layout as the user sees it, with the period panel beside a history
        GraphWindow* window = View()->GraphWnd();
        ASSERT_NE(window, nullptr) << what;
        CGraphContainer* container = window->Frame()->Container();
        const int thickness = container->HRuler()->GetThickness();
        const auto check = [&](const std::string& how) {
            ExpectRulerTextsApart(container->HRuler()->LastDrawing(), container->HRuler()->rect(), thickness, true,
                                  what + how + " x");
            ExpectRulerTextsApart(container->VRuler()->LastDrawing(), container->VRuler()->rect(), thickness, false,
                                  what + how + " y");
        };
        (void)container->grab();
        check(" on the screen");
        QImage twice = ScaledTwice(container->size());
        container->render(&twice);
        check(" at scale 2");

        for (const QSize size : {window->size(), QSize(600, 400)}) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            const GraphRulerDrawings drawn = PaintGraphWindowWithLegend(painter, picture.rect(), *View()->GraphModel());
            const int plotBottom = drawn.vertical.lines.front().y1 + 1;
            const std::string how = what + " picture " + std::to_string(size.width()) + "x" + std::to_string(size.height());
            ExpectRulerTextsApart(drawn.horizontal, QRect(0, 0, size.width(), thickness), thickness, true, how + " x");
            ExpectRulerTextsApart(drawn.vertical, QRect(0, 0, thickness, plotBottom), thickness, false, how + " y");
        }
    }

    // The chart on the screen, at twice the scale, and as the command-line tool draws it.
    void ExpectChartLabelsApart(const std::string& what)
    {
        QApplication::processEvents();  // the layout as the user sees it, after the panel beside a history went
        ChartWindow* chart = View()->Chart();
        ASSERT_TRUE(chart->isVisible()) << what;
        (void)chart->grab();
        ExpectChartTextsApart(chart->LastTextBoxes(), chart->rect(), what + " on the screen");
        QImage twice = ScaledTwice(chart->size());
        chart->render(&twice);
        ExpectChartTextsApart(chart->LastTextBoxes(), chart->rect(), what + " at scale 2");

        QImage picture(600, 400, QImage::Format_RGB32);
        QPainter painter(&picture);
        const ChartModel& model = chart->Model();
        ExpectChartTextsApart(
            PaintChartDrawing(painter, ScreenChartDrawing(model, picture.size(), ChartScaleY(model, picture.height()))),
            picture.rect(), what + " picture 600x400");
    }
};

TEST_F(GraphLabelsTest, EveryReportKindAtEverySize)
{
    Open();
    for (const QSize size : {QSize(600, 400), QSize(900, 600), QSize(1100, 720)}) {
        frame->resize(size);
        QApplication::processEvents();
        const std::string at = " at " + std::to_string(size.width()) + "x" + std::to_string(size.height());

        ClickRow(3);
        Trigger(ID_HISTORY_GRAPH);
        ExpectGraphLabelsApart("history" + at);
        Trigger(ID_STATISTIC_TABLE);
        Trigger(ID_STATISTIC_GRAPH);
        ExpectChartLabelsApart("statistics" + at);

        ClickRow(6);
        Trigger(ID_SPECTRUM_GRAPH);
        ExpectChartLabelsApart("frequency bands" + at);

        ClickRow(9);
        Trigger(ID_HISTORY_GRAPH);
        ExpectGraphLabelsApart("decay" + at);
    }
}

}  // namespace
}  // namespace sonara4
