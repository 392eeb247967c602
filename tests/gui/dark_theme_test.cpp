// Option > Dark theme: every graph and chart pane draws on a dark background with texts that
// stand out from it, the clipboard picture stays on white paper, the choice is remembered in
// Sonara4.ini (its other lines kept) and taken back at once, leaving no pane dark.
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/command_ids.h"
#include "app/dark_theme_setting.h"
#include "app/settings_files.h"
#include "graph/qt/drawing_ink.h"
#include "graph/qt/graph_container.h"
#include "graph/qt/graph_legend_bar.h"
#include "graph/qt/graph_legend_painter.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_ruler.h"
#include "graph/qt/graph_window.h"
#include "gui/dark_theme.h"
#include "gui/dialogs/handbook_window.h"
#include "gui/main_frame_fixture.h"
#include "report_graph/qt/chart_window.h"

namespace sonara4 {
namespace {

using testing::MainFrameTest;

constexpr double kReadable = 4.5;  // WCAG contrast of body text

// Pending events are run first, so a layout or repaint still queued by a command is done before
// the widget is drawn. The conversion to RGB32 leaves no transparency, so equal colours compare as
// equal pixel values.
QImage Grab(QWidget* w)
{
    QApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels of the image have: the background.
QColor Background(const QImage& image)
{
    // One count is kept for each colour and the largest wins; of two equally frequent colours the
    // one with the smaller pixel value is taken, since the map is ordered. The image must have at
    // least one pixel, or there is no largest entry to read.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

// The strongest contrast of a pixel inside box against the background.
double InkContrast(const QImage& image, const QRect& box, const QColor& background)
{
    // 1.0 is the contrast of a colour with itself, the lowest there is. A box that lies wholly
    // outside the image has no pixels to look at, keeps this value and so fails the check against
    // kReadable.
    double best = 1.0;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, ContrastRatio(QColor(image.pixel(x, y)), background));
    return best;
}

// A text passes when its strongest pixel reaches kReadable, so the paler, blended edges of its
// letters do not count against it. An empty list of boxes is a failure, as otherwise a pane that
// drew no text would pass unchecked.
void ExpectDarkWithReadableTexts(const QImage& image, const std::vector<QRect>& boxes, const std::string& what)
{
    const QColor background = Background(image);
    EXPECT_LT(background.lightness(), 90) << what << ": background " << background.name().toStdString();
    ASSERT_FALSE(boxes.empty()) << what;
    for (const QRect& box : boxes)
        EXPECT_GE(InkContrast(image, box, background), kReadable)
            << what << ": text at " << box.x() << "," << box.y() << " hardly stands out";
}

// Turns the edges of each label into position and size: left 10 and right 30 become x 10 and width
// 20, so the right and bottom edges are exclusive. The caption is not among the boxes.
std::vector<QRect> TextBoxes(const RulerDrawing& d)
{
    std::vector<QRect> boxes;
    for (const RulerText& t : d.labels) boxes.emplace_back(t.box.left, t.box.top, t.box.right - t.box.left, t.box.bottom - t.box.top);
    return boxes;
}

struct DarkThemeTest : MainFrameTest {
    // The palette belongs to the whole application, so the light theme is put back here, where it
    // also happens after an ASSERT has ended a test early. Otherwise later tests would start dark.
    ~DarkThemeTest() override { ApplyDarkTheme(false); }

    // The two parts are joined as they are, so the separator has to be in one of them already.
    std::string SettingsPath() const { return session.m_strWorkDir + kSettingsFileName; }

    void ExpectGraphDark(const std::string& what)
    {
        GraphWindow* window = frame->View()->GraphWnd();
        ASSERT_NE(window, nullptr) << what;
        CGraphContainer* container = window->Frame()->Container();
        // The plot is checked for its background alone; the texts around it are checked on the two
        // rulers and the legend below.
        const QImage plot = Grab(container->Panel());
        EXPECT_LT(Background(plot).lightness(), 90) << what << " plot";
        for (FRuler* ruler : {static_cast<FRuler*>(container->HRuler()), static_cast<FRuler*>(container->VRuler())})
            ExpectDarkWithReadableTexts(Grab(ruler), TextBoxes(ruler->LastDrawing()), what + " ruler");
        GraphLegendBar* legend = window->Legend();
        ExpectDarkWithReadableTexts(Grab(legend), LegendStripTextRects(legend, legend->Entries(), legend->rect()),
                                    what + " legend");
    }
    void ExpectChartDark(const std::string& what)
    {
        // Grabbing paints the chart, so the text boxes asked for afterwards belong to the very
        // picture that is checked.
        ChartWindow* chart = frame->View()->Chart();
        const QImage image = Grab(chart);
        ExpectDarkWithReadableTexts(image, chart->LastTextBoxes(), what);
    }
};

// The theme is switched before any graph is open, so each pane here is first shown dark. Switching
// under an open graph is left to the next test.
TEST_F(DarkThemeTest, GraphsAndChartsDrawDarkWithReadableTextsWhileTheClipboardStaysWhite)
{
    Open();
    Trigger(ID_DARK_THEME);
    ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 90);

    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    ExpectGraphDark("history");
    // The picture is made while the theme is still dark, so its white background shows that it
    // does not take its colours from the screen.
    const QImage picture = frame->View()->GraphPicture();
    EXPECT_EQ(QColor(Background(picture)), QColor(Qt::white)) << "the clipboard picture is paper";

    Trigger(ID_STATISTIC_TABLE);
    Trigger(ID_STATISTIC_GRAPH);
    ExpectChartDark("statistics");
    ClickRow(6);
    Trigger(ID_SPECTRUM_GRAPH);
    ExpectChartDark("frequency bands");
    ClickRow(9);
    Trigger(ID_HISTORY_GRAPH);
    ExpectGraphDark("decay");
}

TEST_F(DarkThemeTest, ChoiceSurvivesARestartAndIsTakenBackAtOnce)
{
    // The unnamed stream closes the file at the end of this statement, before Open runs. The
    // HANDBOOK line is there to show that saving the theme keeps what other settings wrote.
    std::ofstream(SettingsPath(), std::ios::binary) << "[Sonara4]\nHANDBOOK = Help_Sonara4/HomeSA4.htm\n";
    Open();
    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    const QColor lightPlot = Background(Grab(frame->View()->GraphWnd()->Panel()));
    EXPECT_EQ(lightPlot, QColor(Qt::white)) << "the light default plot";
    Trigger(ID_DARK_THEME);
    EXPECT_LT(Background(Grab(frame->View()->GraphWnd()->Panel())).lightness(), 90) << "the open graph turns dark";

    // A new start: the light program reads the choice and is dark again.
    prompts.answers.assign(8, true);
    // The old frame goes first, then the palette is made light as in a new process. Without that
    // step the dark palette left over from the first frame would satisfy the checks below even if
    // the stored choice were never read.
    frame.reset();
    ApplyDarkTheme(false);
    ASSERT_GT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    frame = std::make_unique<CMainFrame>(session, prompts);
    frame->resize(1000, 700);
    frame->show();
    frame->UpdateCommandUI();
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 90);
    EXPECT_TRUE(frame->Action(ID_DARK_THEME)->isChecked());
    std::ifstream in(SettingsPath(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // Carriage returns are dropped so that the comparisons hold for either kind of line end.
    std::erase(text, '\r');
    // A search backwards from position 0 can only match at the start, so the old lines must still
    // open the file. The line ends around DARK_THEME=1 below make sure it is a whole line.
    EXPECT_EQ(text.rfind("[Sonara4]\nHANDBOOK = Help_Sonara4/HomeSA4.htm\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nDARK_THEME=1\n"), std::string::npos) << text;

    // Taken back: the graph shown is redrawn light, and the next start stays light.
    frame->SetFileChooser([this](FileDialogKind) { return openPath; });
    Trigger(ID_FILE_OPEN);
    ClickRow(3);
    Trigger(ID_HISTORY_GRAPH);
    Trigger(ID_DARK_THEME);
    EXPECT_FALSE(frame->Action(ID_DARK_THEME)->isChecked());
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    // The plot must return to exactly the colour measured before the theme was first switched, and
    // the file is then read directly to see that the choice was stored too.
    EXPECT_EQ(Background(Grab(frame->View()->GraphWnd()->Panel())), lightPlot);
    EXPECT_FALSE(ReadDarkTheme(SettingsPath()));
}

// The handbook's pages are styled for a light page: open while the theme turns dark, every
// text of the page shown again stands out from the dark page or from its own dark field.
TEST(DarkHandbook, PageTextsStandOutOnTheDarkPage)
{
    testing::TempDir dir;
    std::filesystem::copy(std::string(SONARA4_FIXTURES_DIR) + "/../../res/Help_Sonara4", dir.file("Help_Sonara4"),
                          std::filesystem::copy_options::recursive);
    CManualeDlg handbook(dir.dir(), "Help_Sonara4\\HomeSA4.htm");
    handbook.show();
    ApplyDarkTheme(true);
    QApplication::processEvents();
    const QColor page = handbook.Browser()->palette().color(QPalette::Base);
    int texts = 0;
    for (QTextBlock block = handbook.Browser()->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (it.fragment().text().trimmed().isEmpty()) continue;
            // A fragment without a brush of its own is drawn in the palette's text colour, and one
            // without a background lies on the page colour. Each text is thus measured against
            // what is really behind it.
            const QColor ink = format.foreground().style() == Qt::NoBrush ? handbook.Browser()->palette().color(QPalette::Text)
                                                                         : format.foreground().color();
            const QColor field = format.background().style() == Qt::NoBrush ? page : format.background().color();
            EXPECT_GE(ContrastRatio(ink, field), kReadable) << it.fragment().text().toStdString();
            ++texts;
        }
    // Guards against a page that failed to load: with no texts the loop would check nothing and
    // pass.
    EXPECT_GT(texts, 3);
    // This test has no fixture to restore the palette. The checks above do not end the test when
    // they fail, so this line is still reached.
    ApplyDarkTheme(false);
}

}  // namespace
}  // namespace sonara4
