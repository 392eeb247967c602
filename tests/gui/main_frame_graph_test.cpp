// Graph mode of the main window: the View commands switch every report kind between its
// table and its graph or bar chart, the zoom commands, and Copy to Clipboard as a picture.
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "graph/graph_commands.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_legend_bar.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_property_sheet.h"
#include "graph/qt/points_bar.h"
#include "graph/qt/graph_window.h"
#include "gui/dialogs/set_limit_dialog.h"
#include "gui/main_frame_fixture.h"
#include "print/qt/pdf_read_back.h"
#include "report_graph/qt/chart_window.h"

namespace sonara4 {
namespace {

using testing::MainFrameTest;
using testing::PdfPages;
using testing::Squeezed;

struct MainFrameGraphTest : MainFrameTest {
    CReportView* View() const { return frame->View(); }
    bool TableShown() const { return View()->ReportTable()->isVisible(); }
    // There is no graph window before the first graph is built or after the file is closed, so the
    // pointer is tested first.
    bool GraphShown() const { return View()->GraphWnd() && View()->GraphWnd()->isVisible(); }
    bool ChartShown() const { return View()->Chart()->isVisible(); }
    // Draws a zoom band with the mouse over the middle of the plot area.
    static void DrawZoomBand(CGraphPanel* panel)
    {
        // The band runs from 60 left and 40 above the centre to 60 right and 40 below it, 120 by
        // 80 pixels, so the panel has to be larger than that.
        const QRect area = panel->rect();
        QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, area.center() - QPoint(60, 40));
        QTest::mouseMove(panel, area.center());
        QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, area.center() + QPoint(60, 40));
        QApplication::processEvents();
    }
    // Print goes to this PDF under this title, without dialogs.
    void PrintToPdf(const std::string& pdf, const std::string& title)
    {
        // Both hooks stand in for dialogs that would block the test. The strings are captured by
        // value because the hooks run later, when a print command is triggered. Returning true
        // from the second one lets printing go ahead.
        frame->PrintCommand().m_askTitle = [title](QWidget*, const std::string&) { return title; };
        frame->PrintCommand().m_printDialog = [pdf](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            return true;
        };
    }
    QImage CopiedPicture()
    {
        // Cleared first, so that a picture left by an earlier copy cannot pass for the new one.
        QApplication::clipboard()->clear();
        Trigger(ID_COPY_CLIPBOARD_N);
        return QApplication::clipboard()->image();
    }
};

// The history graph starts on the clock axis; the property sheet's "Time axis" puts it on
// the samples, the tooltip finds the level on whichever axis is shown, and the choice holds
// for the next graph built.
TEST_F(MainFrameGraphTest, TimeAxisChosenInThePropertySheet)
{
    Open();
    ClickRow(3);  // the Leq history
    Trigger(ID_HISTORY_GRAPH);
    ASSERT_TRUE(GraphShown());
    // A lambda and not a stored point, because changing the axis changes the points: each call
    // reads the graph as it is then.
    const auto secondPoint = [this] { return *View()->GraphModel()->GetGraph(0)->GetPoint(1); };
    EXPECT_EQ(View()->GraphModel()->GetXAxisLabels().kind, XLabelKind::ClockTime);
    // On the clock axis x counts seconds from the start, so the point at index 1 lies one step
    // along. On the samples axis, further down, the same point has x = 1.
    EXPECT_EQ(secondPoint().x, frame->CurrentReport().history.StepSeconds());
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // the readout begins with "Value: ".
    EXPECT_EQ(View()->GraphModel()->PointerReadout(secondPoint().x, secondPoint().y).rfind("Value: ", 0), 0u);

    CPointViewBar* bar = View()->GraphWnd()->PointsBar();
    // Runs in place of showing the sheet, and returning true accepts it. The lambda returns a
    // bool, so a missing combo box is handled with EXPECT and return false, as ASSERT would not
    // compile here.
    bar->m_runSheet = [](GraphPropertySheet& sheet) {
        QComboBox* axis = sheet.AxisPage()->m_pTimeAxis;
        EXPECT_NE(axis, nullptr);
        if (axis == nullptr) return false;
        EXPECT_EQ(axis->currentText(), "clock");
        axis->setCurrentText("samples");
        return true;
    };
    DispatchGraphCommand(bar, ID_GRAPH_PROPERTIES);
    EXPECT_EQ(View()->GraphModel()->GetXAxisLabels().kind, XLabelKind::Scaled);
    EXPECT_EQ(secondPoint().x, 1);
    EXPECT_EQ(View()->GraphModel()->PointerReadout(1, secondPoint().y).rfind("Value: ", 0), 0u);

    // Going to the table and back builds the graph anew, which shows that the choice is kept
    // outside the graph that was replaced. "samples" is reported as choice 2.
    Trigger(ID_HISTORY_TABLE);
    Trigger(ID_HISTORY_GRAPH);
    ASSERT_TRUE(GraphShown());
    EXPECT_EQ(View()->GraphModel()->CurrentXAxisChoice(), 2);
    EXPECT_EQ(secondPoint().x, 1);
}

TEST_F(MainFrameGraphTest, HistoryGraphZoomAndPicture)
{
    Open();
    ClickRow(3);  // the Leq history
    Trigger(ID_HISTORY_GRAPH);
    EXPECT_EQ(frame->View()->DisplayMode(), 1);
    ASSERT_TRUE(GraphShown());
    EXPECT_FALSE(TableShown());
    EXPECT_FALSE(ChartShown());
    // The graph takes exactly the table's place in the window.
    EXPECT_EQ(View()->GraphWnd()->geometry(), View()->ReportTable()->geometry());
    // Data and two range lines; each level row is a point.
    const CGraphWnd& graphs = *View()->GraphModel();
    // Graph 0 holds the data, and the two range lines follow it.
    EXPECT_EQ(graphs.GetGraphCount(), 3);
    EXPECT_GT(graphs.GetGraph(0)->GetPointCount(), 10);
    EXPECT_FALSE(frame->Action(ID_HISTORY_GRAPH)->isEnabled());
    EXPECT_TRUE(frame->Action(ID_HISTORY_TABLE)->isEnabled());

    // A band drawn with the mouse offers "Zoom +"; it narrows the view; "Zoom -" fits again.
    EXPECT_FALSE(frame->Action(ID_ZOOM_IN)->isEnabled());
    EXPECT_FALSE(frame->Action(ID_ZOOM_OUT)->isEnabled());
    double x0, x1, y0, y1;
    // The full range is kept for two comparisons: the zoomed view must be narrower, and "Zoom -"
    // must bring the same width back.
    graphs.GetAxisRange(x0, x1, y0, y1);
    CGraphPanel* panel = View()->GraphWnd()->Panel();
    DrawZoomBand(panel);
    ASSERT_TRUE(panel->IsZoomRectActive());
    ASSERT_TRUE(frame->Action(ID_ZOOM_IN)->isEnabled());
    Trigger(ID_ZOOM_IN);
    double z0, z1, w0, w1;
    graphs.GetAxisRange(z0, z1, w0, w1);
    // Only the widths are compared, since the exact limits depend on the panel's size in pixels.
    EXPECT_LT(z1 - z0, x1 - x0);
    EXPECT_EQ(frame->Frame().m_nZoomCount, 1);
    // The plot area's own "+" key counts in the same counter, the one the commands read.
    QTest::keyClick(panel, Qt::Key_Plus);
    EXPECT_EQ(frame->Frame().m_nZoomCount, 2);
    ASSERT_TRUE(frame->Action(ID_ZOOM_OUT)->isEnabled());
    // One "Zoom -" undoes both steps: the counter goes from 2 to 0, not to 1, and the command
    // turns grey again.
    Trigger(ID_ZOOM_OUT);
    graphs.GetAxisRange(z0, z1, w0, w1);
    EXPECT_DOUBLE_EQ(z1 - z0, x1 - x0);
    EXPECT_EQ(frame->Frame().m_nZoomCount, 0);
    EXPECT_FALSE(frame->Action(ID_ZOOM_OUT)->isEnabled());

    // The picture has the graph window's size, with blue data on white.
    const QImage picture = CopiedPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), View()->GraphWnd()->size());
    int blue = 0;
    // Only pure blue is counted; pixels blended with the background at the edges of a line are
    // not, which is why the bound is low.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == QColor(0, 0, 255)) ++blue;
    EXPECT_GT(blue, 20);

    // "History Table" reloads and shows the table again.
    Trigger(ID_HISTORY_TABLE);
    EXPECT_TRUE(TableShown());
    EXPECT_FALSE(GraphShown());
}

TEST_F(MainFrameGraphTest, AGraphBuiltAgainForItsLimitLinesStillOffersZoom)
{
    Open();
    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    // Index 0 is channel 1. The window shares this session, but its commands do not follow a
    // direct change by themselves: UpdateCommandUI must run before Trigger, which insists on an
    // enabled action.
    session.m_upperLimits[0] = "66";
    frame->UpdateCommandUI();
    Trigger(ID_VIEW_LIMIT);  // the graph is built again with its limit line
    ASSERT_TRUE(GraphShown());
    // The panel is fetched only now, after the rebuild, so that the band is drawn on the panel in
    // use and not on one that was replaced.
    CGraphPanel* panel = View()->GraphWnd()->Panel();
    DrawZoomBand(panel);
    ASSERT_TRUE(panel->IsZoomRectActive());
    EXPECT_TRUE(frame->Action(ID_ZOOM_IN)->isEnabled());
}

std::vector<std::string> EntryTexts(const GraphLegendBar& legend)
{
    std::vector<std::string> texts;
    for (const GraphLegendEntry& e : legend.Entries()) texts.push_back(e.text);
    return texts;
}

// Counts exact matches of color inside region. The region is clipped to the image first, so one
// that hangs over the edge is fine, and one wholly outside gives 0. The loops use <= because
// QRect's bottom() and right() are the last pixels inside: for top 10 and height 5, bottom() is
// 14.
int PixelsOf(const QImage& image, const QRect& region, const QColor& color)
{
    int count = 0;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) == color) ++count;
    return count;
}

TEST_F(MainFrameGraphTest, SetLimitShowsItsLineAtOnceAndTheLegendNamesEveryLine)
{
    const std::string range = "UnderFlow-OverFlow (measuring range)";
    const QColor magenta(255, 0, 255), red(255, 0, 0);
    Open();
    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    ASSERT_TRUE(GraphShown());
    ASSERT_FALSE(session.m_bLimitsShown);
    const GraphLegendBar* legend = View()->GraphWnd()->Legend();
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(EntryTexts(*legend), (std::vector<std::string>{"Channel 1", range}));

    // Set Limit > OK with an upper limit of 66 dB for channel 1.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CSetLimitDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox*>(QStringLiteral("upperCheck"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("upperEdit"))->setText(QStringLiteral("66"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Trigger(ID_SET_LIMIT);
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->Action(ID_VIEW_LIMIT)->isChecked());

    // At once, without another command: the window shows the magenta line in its plot and
    // names it in its legend, under the plot.
    ASSERT_TRUE(GraphShown());
    GraphWindow* window = View()->GraphWnd();
    // Window and legend are fetched again, since showing the limit builds the graph anew and the
    // earlier pointer may be stale.
    legend = window->Legend();
    EXPECT_EQ(EntryTexts(*legend), (std::vector<std::string>{"Channel 1", range, "Upper Limit"}));
    const QImage screen = window->grab().toImage();
    // The grabbed picture uses the window's coordinates, so the panel's origin is mapped into them
    // before its pixels are counted.
    const QRect plot(window->Panel()->mapTo(window, QPoint(0, 0)), window->Panel()->size());
    // More than half the plot's width tells a line across the plot from a stray mark: in a plot
    // 600 pixels wide, over 300 must be magenta.
    EXPECT_GT(PixelsOf(screen, plot, magenta), plot.width() / 2);
    EXPECT_GE(legend->geometry().top(), plot.bottom());
    EXPECT_GT(PixelsOf(screen, legend->geometry(), magenta), 0);
    EXPECT_GT(PixelsOf(screen, legend->geometry(), red), 0);

    // The clipboard picture carries the same legend under its plot.
    const QImage picture = CopiedPicture();
    ASSERT_EQ(picture.size(), window->size());
    // The legend fills the last rows of the picture: with a picture 500 high and a legend 30 high,
    // the strip starts at y = 470.
    const QRect strip(0, picture.height() - legend->height(), picture.width(), legend->height());
    EXPECT_GT(PixelsOf(picture, strip, magenta), 0);
    EXPECT_GT(PixelsOf(picture, strip, red), 0);
    EXPECT_GT(PixelsOf(picture, strip, QColor(0, 0, 255)), 0);
}

TEST_F(MainFrameGraphTest, ChartsOfStatisticsAndSpectrum)
{
    Open();
    ClickRow(3);
    // The table is loaded first, so that the number of bars can be compared with its rows once the
    // chart is shown.
    Trigger(ID_STATISTIC_TABLE);
    Trigger(ID_STATISTIC_GRAPH);
    ASSERT_TRUE(ChartShown());
    EXPECT_FALSE(TableShown());
    // The sample's classes are 5 dB wide, off the instrument's: one bar per row.
    const ChartModel& statistics = View()->Chart()->Model();
    EXPECT_EQ(statistics.items.size(), static_cast<size_t>(Table()->rowCount()));
    EXPECT_EQ(statistics.unit, "dB");
    QImage picture = CopiedPicture();
    EXPECT_EQ(picture.size(), View()->Chart()->size());

    ClickRow(6);  // the spectrum: the click shows its table
    EXPECT_TRUE(TableShown());
    // The bands are counted while the spectrum's table is on the screen, before the switch to the
    // chart.
    const int bands = Table()->rowCount();
    Trigger(ID_SPECTRUM_GRAPH);
    ASSERT_TRUE(ChartShown());
    EXPECT_EQ(View()->Chart()->Model().items.size(), static_cast<size_t>(bands));
    EXPECT_EQ(View()->Chart()->Model().unit, "Hz");
    picture = CopiedPicture();
    EXPECT_EQ(picture.size(), View()->Chart()->size());
    Trigger(ID_SPECTRUM_TABLE);
    EXPECT_TRUE(TableShown());
    EXPECT_FALSE(ChartShown());
}

TEST_F(MainFrameGraphTest, ZoomIsGreyAndQuietWhileABarChartIsShown)
{
    Open();
    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    CGraphPanel* panel = View()->GraphWnd()->Panel();
    DrawZoomBand(panel);
    ASSERT_TRUE(frame->Action(ID_ZOOM_IN)->isEnabled());
    // An enabled zoom command explains itself in both tips; further down, the disabled one has an
    // empty status tip and just its name as tooltip.
    EXPECT_EQ(frame->Action(ID_ZOOM_IN)->statusTip(), "Apply Zoom");
    EXPECT_EQ(frame->Action(ID_ZOOM_IN)->toolTip(), "Apply Zoom");
    // Leaves a zoom step behind, so that "Zoom -" too would be enabled if the commands looked only
    // at the hidden graph's state.
    Trigger(ID_ZOOM_IN);

    // The history's graph window stays behind the statistics chart, band and zoom steps kept.
    Trigger(ID_STATISTIC_TABLE);
    Trigger(ID_STATISTIC_GRAPH);
    ASSERT_TRUE(ChartShown());
    // The graph window still exists but is hidden, so the commands must go by what is shown and
    // not by whether this pointer is null.
    ASSERT_NE(View()->GraphWnd(), nullptr);
    for (const int id : {ID_ZOOM_IN, ID_ZOOM_OUT}) {
        EXPECT_FALSE(frame->Action(id)->isEnabled()) << id;
        EXPECT_TRUE(frame->Action(id)->statusTip().isEmpty()) << id;
        EXPECT_EQ(frame->Action(id)->toolTip(), id == ID_ZOOM_IN ? "Zoom +" : "Zoom -")
            << "the tooltip names the command only";
    }
    ClickRow(6);
    Trigger(ID_SPECTRUM_GRAPH);
    ASSERT_TRUE(ChartShown());
    EXPECT_FALSE(frame->Action(ID_ZOOM_IN)->isEnabled());
    EXPECT_FALSE(frame->Action(ID_ZOOM_OUT)->isEnabled());
}

TEST_F(MainFrameGraphTest, TheChartsMenuCopiesAndPrintsTheChart)
{
    const std::string pdf = dir.file("chart.pdf");
    // Set before anything prints: the chart's own Print action goes through the same hooks as the
    // window's Print command.
    PrintToPdf(pdf, "Octaves at the mill");
    Open();
    ClickRow(6);
    Trigger(ID_SPECTRUM_GRAPH);
    ChartWindow* chart = View()->Chart();
    ASSERT_TRUE(ChartShown());
    // Under this policy Qt builds the context menu from the widget's actions(), so checking that
    // list checks the menu without opening it.
    EXPECT_EQ(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList items;
    for (const QAction* action : chart->actions()) items << action->text();
    ASSERT_EQ(items, (QStringList{"Copy", "Print"}));
    EXPECT_TRUE(chart->CopyAction()->isEnabled());

    QApplication::clipboard()->clear();
    chart->CopyAction()->trigger();
    const QImage picture = QApplication::clipboard()->image();
    EXPECT_EQ(picture.size(), chart->size());

    chart->PrintAction()->trigger();
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(Squeezed(pages[0]).find("Octaves at the mill"), std::string::npos);
}

TEST_F(MainFrameGraphTest, AClickOnTheReportShownLeavesItsChartToBeFed)
{
    Open();
    ClickRow(3);
    Trigger(ID_STATISTIC_TABLE);
    // With three rows to a report, rows 3 to 5 all belong to report 2, so this click changes the
    // row but not the report.
    ClickRow(4);  // the same report: nothing is loaded, and the chart still has to be fed
    Trigger(ID_STATISTIC_GRAPH);
    ASSERT_TRUE(ChartShown());
    EXPECT_FALSE(View()->Chart()->Model().items.empty());
}

TEST_F(MainFrameGraphTest, ReverberationDecayWithLimitLinesAndCloseRemovesTheGraph)
{
    Open();
    ClickRow(9);  // the reverberation report
    // The limit is set and switched on before the graph is built, so its line is there from the
    // start as graph 3, after the data and the two range lines.
    session.m_upperLimits[0] = "95";
    frame->UpdateCommandUI();
    Trigger(ID_VIEW_LIMIT);
    Trigger(ID_HISTORY_GRAPH);
    ASSERT_TRUE(GraphShown());
    const CGraphWnd& graphs = *View()->GraphModel();
    EXPECT_EQ(graphs.GetGraphCount(), 4);  // data, range lines, upper limit
    EXPECT_EQ(graphs.GetGraph(3)->m_strTitle, "Upper Limit");
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "ms");
    // The same command gave the Leq history a clock axis; the decay gets plain numbers.
    EXPECT_EQ(graphs.GetXAxisLabels().kind, XLabelKind::Number);

    Trigger(ID_FILE_CLOSE);
    // Closing the file removes the graph window itself, not just its view, and display mode 0, the
    // table, comes back.
    EXPECT_EQ(View()->GraphWnd(), nullptr);
    EXPECT_EQ(frame->View()->DisplayMode(), 0);
    EXPECT_TRUE(TableShown());
}

TEST_F(MainFrameGraphTest, PrintInGraphModePrintsTheGraphPage)
{
    const std::string pdf = dir.file("graph.pdf");
    PrintToPdf(pdf, "Road noise at night");
    Open();
    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    Trigger(ID_FILE_PRINT);
    const std::vector<std::string> pages = PdfPages(pdf);
    // The graph page, then the numbers of the period panel.
    ASSERT_EQ(pages.size(), 2u);
    const std::string text = Squeezed(pages[0]);
    EXPECT_NE(text.find("Road noise at night"), std::string::npos) << text;
    EXPECT_NE(text.find("Start Date: 2024/05/12 10:30:00"), std::string::npos) << text;
    EXPECT_NE(text.find("Legend"), std::string::npos) << text;
    EXPECT_NE(text.find("UnderFlow-OverFlow"), std::string::npos) << text;
    const std::string numbers = Squeezed(pages[1]);
    EXPECT_NE(numbers.find("Period All levels Whole report"), std::string::npos) << numbers;
    EXPECT_NE(numbers.find("Leq (dB) 65.1"), std::string::npos) << numbers;
}

TEST_F(MainFrameGraphTest, OldBuildDrawsItsReverberationProgramThree)
{
    // A second window with its own session, because the revision is set before the window is
    // built. It shares the fixture's prompts and folder.
    SessionState old;
    old.m_revision = Revision::Old;
    old.m_strWorkDir = dir.dir();
    CMainFrame oldFrame(old, prompts);
    oldFrame.SetFileChooser([](FileDialogKind) {
        return std::string(SONARA4_FIXTURES_DIR) + "/parsers/old_revision_sl4410.sal";
    });
    oldFrame.resize(1000, 700);
    oldFrame.show();
    oldFrame.Action(ID_FILE_OPEN)->trigger();
    ReportListWidget* list = oldFrame.View()->ReportList();
    // ClickRow works on the fixture's own window, so the row is selected here by hand and the
    // signal emitted after it. Report 3 starts at row (3 - 1) * 3 = 6.
    list->clearSelection();
    list->topLevelItem(6)->setSelected(true);  // report 3, the decay
    emit list->clicked(false);
    ASSERT_EQ(oldFrame.Document().CurrentProgram(), 3);
    oldFrame.UpdateCommandUI();
    ASSERT_TRUE(oldFrame.Action(ID_HISTORY_GRAPH)->isEnabled());
    oldFrame.Action(ID_HISTORY_GRAPH)->trigger();
    ASSERT_NE(oldFrame.View()->GraphModel(), nullptr);
    EXPECT_EQ(oldFrame.View()->GraphModel()->GetAxisFormat(1).m_strUnit, "ms");
    // oldFrame is destroyed when the test body ends, before the fixture's destructor queues its
    // own answers, so it needs these.
    prompts.answers.assign(4, true);
}

}  // namespace
}  // namespace sonara4
