#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graph/ruler_layout.h"

namespace sonara4 {
namespace {

// A font whose every character is 7 pixels wide, so the layouts can be worked out by hand.
int FixedWidth(const std::string& text) { return 7 * static_cast<int>(text.size()); }

TEST(RulerMetrics, PhysicalSizesFollowThePixelsPerInch)
{
    const struct {
        double dpi;
        int thickness, font, tick, room, mark;
    } cases[] = {{96, 16, 14, 4, 1, 2}, {192, 32, 28, 8, 3, 5}, {600, 100, 88, 25, 10, 17}, {1, 1, 1, 1, 1, 0}};
    for (const auto& c : cases) {
        const RulerMetrics m(c.dpi);
        EXPECT_EQ(m.thickness, c.thickness) << c.dpi;
        EXPECT_EQ(m.fontHeight, c.font) << c.dpi;
        EXPECT_EQ(m.tickLength, c.tick) << c.dpi;
        EXPECT_EQ(m.captionRoom, c.room) << c.dpi;
        EXPECT_EQ(PointMarkHalfSize(c.dpi), c.mark) << c.dpi;
    }
}

TEST(RulerLabels, TextsCountsAndCaption)
{
    EXPECT_EQ(HorizontalLabelText(2, 0, 1.0f), "2.0");
    EXPECT_EQ(HorizontalLabelText(0.25, 0, 1.0f), "0.25");
    EXPECT_EQ(HorizontalLabelText(1.5, 0, 1.0f), "1.5");
    EXPECT_EQ(HorizontalLabelText(8, 0, 1.25f), "10.0") << "the reverberation factor";
    EXPECT_EQ(HorizontalLabelText(300, 3, 1.0f), "0.3");
    EXPECT_EQ(VerticalLabelText(40), "40");
    EXPECT_EQ(VerticalLabelText(72.6), "73");
    EXPECT_EQ(HorizontalCaption("sec", 3), "sec E3");
    EXPECT_EQ(HorizontalCaption("dB", 0), "dB");
    EXPECT_EQ(CountLabels(366, 16, 35), 10);
    EXPECT_EQ(CountLabels(367, 16, 35), 11) << "the smallest whole number not below";
    EXPECT_EQ(CountLabels(10, 16, 35), 0);
    EXPECT_EQ(CountLabels(500, 16, 0), 0);
}

RulerGeometry Ruler(int right, int bottom, double from, double to, const char* caption)
{
    RulerGeometry g;
    g.right = right;
    g.bottom = bottom;
    g.rangeFrom = from;
    g.rangeTo = to;
    g.caption = caption;
    return g;
}

std::vector<int> MarkXs(const RulerDrawing& d)
{
    std::vector<int> xs;
    for (std::size_t i = 2; i < d.lines.size(); ++i) xs.push_back(d.lines[i].x1);
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST(HorizontalRuler, ZeroToThousandInSeconds)
{
    // "9.99 " is 35 wide: (416 - 16) / 35 rounds up to 12 label slots, so the step is 100.
    const RulerDrawing d = LayoutHorizontalRuler(Ruler(417, 16, 0, 1000, "sec"), FixedWidth);
    EXPECT_EQ(d.exponent, 3);
    ASSERT_TRUE(d.hasCaption);
    EXPECT_EQ(d.caption.text, "sec E3");
    // Caption width: "sec-10" = 42, plus 1 of room; its left edge is R - 43 - 1 = 372.
    EXPECT_EQ(d.caption.x, 372);
    std::vector<std::string> texts;
    for (const RulerText& t : d.labels) texts.push_back(t.text);
    // 0.0 would overlap the vertical ruler; 0.9 and 1.0 would run into the caption.
    EXPECT_EQ(texts, (std::vector<std::string>{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"}));
    // Every tick has its mark, the first one and those under the caption too; each of the 10
    // half steps inside the axis is marked from the tick on either side of it.
    const std::vector<int> marks = MarkXs(d);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 16), 1) << "the mark at the very start";
    EXPECT_EQ(marks.size(), 11u + 2u * 10u);
    EXPECT_EQ(d.labels.front().y, 15 - 15) << "labels hang from the bottom line by 1.1 character heights";
}

TEST(HorizontalRuler, TooSmallShowsOnlyItsLines)
{
    const RulerDrawing d = LayoutHorizontalRuler(Ruler(20, 16, 0, 10, ""), FixedWidth);
    EXPECT_EQ(d.lines.size(), 2u);
    EXPECT_TRUE(d.labels.empty());
    EXPECT_FALSE(d.hasCaption);
}

TEST(VerticalRuler, WholeNumberLabelsWithoutExponent)
{
    const RulerDrawing d = LayoutVerticalRuler(Ruler(16, 400, 40, 100, "dB"), FixedWidth);
    std::vector<std::string> texts;
    for (const RulerText& t : d.labels) texts.push_back(t.text);
    // Caption "dB-10" is 35 + 1 wide: labels must stay below y0 + 36 = 52; 100 sits at 16.
    EXPECT_EQ(texts, (std::vector<std::string>{"50", "60", "70", "80", "90"}));
    EXPECT_EQ(d.caption.text, "dB");
    EXPECT_EQ(d.caption.y, 16 + 36 + 1);
    EXPECT_EQ(d.lines.size(), 2u + 7u) << "marks at the ticks only, 40 to 100";
    for (const RulerText& t : d.labels) EXPECT_EQ(t.x, 15 - 14);
}

}  // namespace
}  // namespace sonara4
