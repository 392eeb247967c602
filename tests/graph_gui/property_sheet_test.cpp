/*
 * Checks what the property sheet shows, and what reaches the graphs on OK and on Cancel. Open puts
 * a function in place of the user, which edits the pages and returns true for OK or false for
 * Cancel. Edits stay in the sheet until then, so tests look at the pages inside that function and
 * at `graphs`, the plot and the Points bar after it.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "graph/graph_commands.h"
#include "graph/qt/graph_combo_box.h"
#include "graph/qt/graph_property_sheet.h"
#include "graph_gui_fixture.h"

namespace sonara4 {
namespace {

// Graph A lies at y 10 to 20 and B at 500 to 600, far enough apart that a fitted range tells at
// once whether B was counted.
class PropertySheetTest : public ::testing::Test, public GraphWindowFixture {
protected:
    PropertySheetTest()
    {
        a = graphs.AddGraph({0, 0, 255}, "A", false);
        b = graphs.AddGraph({255, 0, 0}, "B", false);
        graphs.SetGraphFlags(0, false);
        graphs.AddPoint(a, 0, 10, false);
        graphs.AddPoint(a, 10, 20, false);
        graphs.AddPoint(b, 0, 500, false);
        graphs.AddPoint(b, 10, 600, false);
    }
    // Opens the sheet through the Points bar's "Properties"; `edit` plays the user.
    void Open(const std::function<bool(GraphPropertySheet&)>& edit)
    {
        // Must be set before the command is dispatched, since the command is what runs it.
        Bar().m_runSheet = edit;
        DispatchGraphCommand(&Bar(), ID_GRAPH_PROPERTIES);
    }
    int a = -1, b = -1;
};

TEST_F(PropertySheetTest, HoldsTheAxisAndGraphsPagesAndOkWithoutChangesRedraws)
{
    const int renders = Panel().RenderCount();
    Open([](GraphPropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Properties");
        EXPECT_EQ(sheet.Tabs()->count(), 2);
        EXPECT_EQ(sheet.Tabs()->tabText(0), "Axis");
        EXPECT_EQ(sheet.Tabs()->tabText(1), "Graphs");
        EXPECT_EQ(sheet.AxisPage()->m_pXPrecision->maximum(), 10);
        EXPECT_EQ(sheet.AxisPage()->m_pXPrecision->minimum(), 0);
        return true;
    });
    // OK draws the plot once even when nothing was edited.
    EXPECT_EQ(Panel().RenderCount(), renders + 1);
    EXPECT_EQ(graphs.GetGraph(a)->m_strTitle, "A");
    EXPECT_TRUE(graphs.GetGraph(b)->m_bVisible);
}

TEST_F(PropertySheetTest, HidingAGraphRemovesItFromPlotAndFit)
{
    Open([](GraphPropertySheet& sheet) {
        CGraphicsPropertyPage& page = *sheet.GraphsPage();
        page.m_pCombo->setCurrentIndex(1);
        EXPECT_EQ(page.m_pTitle->text(), "B");
        page.m_pHideButton->click();
        // The button names what the next click would do, so it reads "Show" once the graph is
        // hidden.
        EXPECT_EQ(page.m_pHideButton->text(), "Show");
        return true;
    });
    EXPECT_FALSE(graphs.GetGraph(b)->m_bVisible);
    graphs.Fit(FIT_PAGE);
    // Only A counts: x stays 0 to 10, and y is widened by a tenth at each end, 10 to 9 and 20 to
    // 22.
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 10, 9, 22}));
    Panel().Refresh();
    // B at y 500..600 is gone; A (blue) is drawn.
    bool red = false, blue = false;
    const QImage& image = Panel().BackBuffer();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            red = red || image.pixel(x, y) == qRgb(255, 0, 0);
            blue = blue || image.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_TRUE(blue);
    EXPECT_FALSE(red);
}

TEST_F(PropertySheetTest, CancelLeavesEverythingAsItWas)
{
    // B starts hidden, so that "show all" in the sheet has something to change and Cancel
    // something to leave alone.
    graphs.GetGraph(b)->m_bVisible = false;
    Open([](GraphPropertySheet& sheet) {
        sheet.GraphsPage()->m_pShowAllButton->click();
        sheet.AxisPage()->m_pXUnit->setText("min");
        return false;
    });
    EXPECT_FALSE(graphs.GetGraph(b)->m_bVisible);
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "");
}

TEST_F(PropertySheetTest, TitleAndColourShowInTheComboAtOnceAndInTheWindowAfterOk)
{
    Open([this](GraphPropertySheet& sheet) {
        CGraphicsPropertyPage& page = *sheet.GraphsPage();
        // These two functions answer in place of the title and colour prompts. They have to be set
        // before the clicks, because click() runs the button's handler immediately.
        page.m_promptTitle = [](const QString& old) { return std::optional<QString>(old + " renamed"); };
        page.m_chooseColor = [](const QColor&) { return std::optional<QColor>(QColor(0, 128, 0)); };
        page.m_pTitleButton->click();
        page.m_pColorButton->click();
        EXPECT_EQ(page.m_pCombo->itemText(0), "A renamed");
        EXPECT_EQ(page.m_pTitle->text(), "A renamed");
        EXPECT_EQ(graphs.GetGraph(a)->m_strTitle, "A") << "not before OK";
        sheet.AxisPage()->m_pYUnit->setText("dB");
        sheet.AxisPage()->m_pYPrecision->setValue(1);
        return true;
    });
    EXPECT_EQ(graphs.GetGraph(a)->m_strTitle, "A renamed");
    EXPECT_EQ(graphs.GetGraph(a)->m_color, (GraphColor{0, 128, 0}));
    // 45.25 is exact in binary and so a true tie at one decimal; the expected text takes the even
    // digit, 45.2 rather than 45.3.
    EXPECT_EQ(graphs.FormatValue(45.25, 0, 1), "45.2 dB");
    EXPECT_EQ(Bar().Combo()->itemText(0), "A renamed") << "the Points bar follows the redraw";
}

}  // namespace
}  // namespace sonara4
