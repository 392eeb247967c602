#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graph/round_ticks.h"
#include "graph/ruler_layout.h"

namespace sonara4 {
namespace {

// A font whose every character is 7 pixels wide, so the layouts can be worked out by hand.
int FixedWidth(const std::string& text) { return 7 * static_cast<int>(text.size()); }
// Its glyphs reach 10 pixels above the baseline, and 3 below for letters with a descender.
TextExtent FixedExtent(const std::string& text)
{
    const bool descender = text.find_first_of("gjpqy") != std::string::npos;
    return {FixedWidth(text), 10, descender ? 3 : 0};
}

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
    const RulerDrawing d = LayoutHorizontalRuler(Ruler(417, 16, 0, 1000, "sec"), FixedExtent);
    EXPECT_EQ(d.exponent, 3);
    ASSERT_TRUE(d.hasCaption);
    EXPECT_EQ(d.caption.text, "sec E3");
    // "sec E3" is 42 wide and ends 1 of room and 1 pixel short of the right line R = 416.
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
    // The labels' baseline lies just above the marks (B - 4 = 11), their glyphs from row 1.
    EXPECT_EQ(d.labels.front().y, 11);
    EXPECT_EQ(d.labels.front().box.top, 1);
    EXPECT_EQ(d.labels.front().box.bottom, 11);
}

TEST(HorizontalRuler, TooSmallShowsOnlyItsLines)
{
    const RulerDrawing d = LayoutHorizontalRuler(Ruler(20, 16, 0, 10, ""), FixedExtent);
    EXPECT_EQ(d.lines.size(), 2u);
    EXPECT_TRUE(d.labels.empty());
    EXPECT_FALSE(d.hasCaption);
}

TEST(VerticalRuler, WholeNumberLabelsWithoutExponent)
{
    const RulerDrawing d = LayoutVerticalRuler(Ruler(16, 400, 40, 100, "dB"), FixedExtent);
    std::vector<std::string> texts;
    for (const RulerText& t : d.labels) texts.push_back(t.text);
    // The caption "dB" (14 long) reads upwards from y0 + 1 + 1 of room + 14 = 32; a label keeps
    // a blank (7) below it, so 100 (at 16) has no room, and 40 would cross the base line.
    EXPECT_EQ(texts, (std::vector<std::string>{"50", "60", "70", "80", "90"}));
    EXPECT_EQ(d.caption.text, "dB");
    EXPECT_EQ(d.caption.y, 32);
    EXPECT_EQ(d.lines.size(), 2u + 7u) << "marks at the ticks only, 40 to 100";
    // Baseline just left of the marks (R - 4 = 11), the glyphs to its left.
    for (const RulerText& t : d.labels) EXPECT_EQ(t.x, 11);
    EXPECT_EQ(d.labels.front().box.left, 1);
}

// Round ticks of a time or number axis: the smallest round step whose labels keep a blank
// between them, labels without a power of ten and the unit as caption.
TEST(RoundTicks, StepFollowsTheLabelWidthAndTheUnit)
{
    const double tenThirty = 10.5 * 3600.0;
    const struct {
        const char* what;
        XAxisLabels labels;
        double from, to;
        int length;
        double step;
        std::string caption, first, second;
    } cases[] = {
        // "00:00:00" is 8 x 7 = 56 px with its blank 63: 600 px over 900 s gives 1.5 s a label.
        {"clock, 15 min", {XLabelKind::ClockTime, 1.0f, tenThirty}, 0, 900, 600, 120, "hh:mm:ss", "10:30:00", "10:32:00"},
        {"clock, 13 s", {XLabelKind::ClockTime, 1.0f, tenThirty + 7}, 0, 13, 600, 2, "hh:mm:ss", "10:30:08", "10:30:10"},
        {"clock, 0.6 s", {XLabelKind::ClockTime, 1.0f, 0.0}, 0.3, 0.9, 600, 0.1, "hh:mm:ss", "00:00:00.3", "00:00:00.4"},
        {"elapsed, 13 s", {XLabelKind::Elapsed, 1.0f, 0.0}, 0, 13, 600, 1, "elapsed s", "0", "1"},
        {"elapsed, 2 h", {XLabelKind::Elapsed, 1.0f, 0.0}, 0, 7200, 600, 360, "elapsed h", "0.0", "0.1"},
        {"ms", {XLabelKind::Number, 1.0f, 0.0}, 0, 498.75, 600, 50, "ms", "0", "50"},
    };
    for (const auto& c : cases) {
        const RoundTicks ticks = MakeRoundTicks(c.labels, "ms", c.from, c.to, c.length, FixedWidth);
        EXPECT_EQ(ticks.caption, c.caption) << c.what;
        EXPECT_NEAR(ticks.step, c.step, 1e-9) << c.what;
        ASSERT_GE(ticks.labels.size(), 2u) << c.what;
        EXPECT_EQ(ticks.labels[0], c.first) << c.what;
        EXPECT_EQ(ticks.labels[1], c.second) << c.what;
        const double pixelsPerValue = c.length / (c.to - c.from);
        for (std::size_t i = 0; i + 1 < ticks.values.size(); ++i) {
            const double apart = (ticks.values[i + 1] - ticks.values[i]) * pixelsPerValue;
            const int halfWidths = (FixedWidth(ticks.labels[i]) + FixedWidth(ticks.labels[i + 1])) / 2;
            EXPECT_GE(apart, halfWidths + FixedWidth(" ")) << c.what << " at " << ticks.labels[i];
        }
        for (const double v : ticks.values) EXPECT_TRUE(v >= c.from - 1e-9 && v <= c.to + 1e-9) << c.what;
    }
    // An empty or reversed-to-nothing range has no ticks but keeps its caption.
    const RoundTicks none = MakeRoundTicks({XLabelKind::Number, 1.0f, 0.0}, "ms", 5, 5, 600, FixedWidth);
    EXPECT_TRUE(none.values.empty());
    EXPECT_EQ(none.caption, "ms");
}

TEST(RoundTicks, ClockOfDayText)
{
    EXPECT_EQ(ClockOfDayText(0, false), "00:00:00");
    EXPECT_EQ(ClockOfDayText(86400.0 * 10000 + 3661, false), "01:01:01");
    EXPECT_EQ(ClockOfDayText(3661.5, true), "01:01:01.5");
    EXPECT_EQ(ClockOfDayText(86399.6, false), "00:00:00");
    EXPECT_EQ(ClockOfDayText(-1, false), "23:59:59");
}

// The horizontal ruler lays out round ticks with their own caption and records every tick,
// a label only where it clears the vertical ruler and the caption.
TEST(RulerLayout, HorizontalRulerOnAClockAxis)
{
    RulerGeometry g;
    g.right = 616;
    g.bottom = 16;
    g.rangeFrom = 0;
    g.rangeTo = 900;
    g.caption = "s";
    g.xLabels = {XLabelKind::ClockTime, 1.0f, 10.5 * 3600.0};
    const RulerDrawing d = LayoutHorizontalRuler(g, FixedExtent);
    EXPECT_EQ(d.caption.text, "hh:mm:ss");
    EXPECT_EQ(d.exponent, 0);
    ASSERT_GE(d.ticks.size(), 3u);
    EXPECT_EQ(d.ticks[0].label, "") << "the tick at the start lies over the vertical ruler";
    EXPECT_EQ(d.ticks[1].label, "10:32:00");
    EXPECT_EQ(d.ticks.back().label, "") << "the last tick's label would run into the caption";
    std::size_t labelled = 0;
    for (const RulerTick& t : d.ticks) labelled += t.label.empty() ? 0 : 1;
    EXPECT_EQ(d.labels.size(), labelled);
}

// Whatever the length, range and kind of axis: no two texts of a ruler meet (nor come closer
// than a blank along the ruler), none leaves its ruler, and no mark crosses a text.
void ExpectTextsApart(const RulerGeometry& g, const RulerDrawing& d, bool horizontal, const std::string& what)
{
    std::vector<RulerText> texts = d.labels;
    if (d.hasCaption) texts.push_back(d.caption);
    // Inside the ruler: right of the vertical ruler and left of the right line (horizontal),
    // below the horizontal ruler and above the base line (vertical).
    const RulerBox inside = horizontal ? RulerBox{g.left + g.thickness + 1, g.top, g.right - 1, g.bottom - 1}
                                       : RulerBox{g.left, g.top + g.thickness, g.right - 1, g.bottom - 1};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const RulerBox& a = texts[i].box;
        EXPECT_TRUE(a.left >= inside.left && a.right <= inside.right && a.top >= inside.top && a.bottom <= inside.bottom)
            << what << ": \"" << texts[i].text << "\" leaves its ruler";
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const RulerBox& b = texts[j].box;
            const RulerBox widened = horizontal ? RulerBox{a.left - 7, a.top, a.right + 7, a.bottom}
                                                : RulerBox{a.left, a.top - 7, a.right, a.bottom + 7};
            EXPECT_FALSE(widened.Intersects(b)) << what << ": \"" << texts[i].text << "\" and \"" << texts[j].text << "\"";
        }
        for (std::size_t l = 2; l < d.lines.size(); ++l) {
            const RulerLine& m = d.lines[l];
            const RulerBox mark{std::min(m.x1, m.x2), std::min(m.y1, m.y2), std::max(m.x1, m.x2) + 1,
                                std::max(m.y1, m.y2) + 1};
            EXPECT_FALSE(mark.Intersects(a)) << what << ": a mark crosses \"" << texts[i].text << "\"";
        }
    }
}

TEST(RulerLayout, TextsNeverMeetOrLeaveTheRuler)
{
    const struct {
        const char* what;
        XAxisLabels labels;
        double from, to;
        const char* caption;
    } axes[] = {
        {"decay rows at 1.25 ms", {XLabelKind::Scaled, 1.25f, 0.0}, 0, 399, "msec"},
        {"decay in ms", {XLabelKind::Number, 1.0f, 0.0}, 0, 498.75, "ms"},
        {"history samples", {XLabelKind::Scaled, 1.0f, 0.0}, 0, 13, "sec"},
        {"clock, 3 h", {XLabelKind::ClockTime, 1.0f, 10.5 * 3600.0}, 0, 10800, "s"},
        {"elapsed, 40 min", {XLabelKind::Elapsed, 1.0f, 0.0}, 0, 2400, "s"},
        {"tiny range", {XLabelKind::Scaled, 1.0f, 0.0}, 12.3456, 12.3457, "sec"},
    };
    // From a window too small for any label to a wide one; a wide font (9 a character) makes
    // the labels wider than the "9.99 " the tick count is made for.
    for (const int length : {60, 110, 200, 333, 600, 900, 1400})
        for (const int charWidth : {7, 9})
            for (const auto& a : axes) {
                const TextExtentFn font = [charWidth](const std::string& t) {
                    return TextExtent{charWidth * static_cast<int>(t.size()), 10, 0};
                };
                RulerGeometry h = Ruler(length, 16, a.from, a.to, a.caption);
                h.xLabels = a.labels;
                const std::string what = std::string(a.what) + " at " + std::to_string(length) + "/" + std::to_string(charWidth);
                ExpectTextsApart(h, LayoutHorizontalRuler(h, font), true, what);
                const RulerGeometry v = Ruler(16, length, 40.0 + a.from / 100.0, 120, "dB");
                ExpectTextsApart(v, LayoutVerticalRuler(v, font), false, "dB " + what);
            }
}

// Labels too wide for every tick keep a round stride: every 2nd (or 5th, ...) tick keeps its
// label and every tick its mark.
TEST(RulerLayout, CrowdedLabelsKeepEveryOtherTick)
{
    // The decay on its rows in a face whose 9 and blank are narrow: "9.99 " (32) gives 0 to
    // 399 ticks every 20 rows, 40 pixels apart, where labels such as "0.25" (48) do not fit.
    const TextExtentFn wide = [](const std::string& t) {
        int width = 0;
        for (const char c : t) width += c == ' ' ? 2 : c == '9' ? 6 : 12;
        return TextExtent{width, 10, 0};
    };
    RulerGeometry g = Ruler(816, 16, 0, 399, "msec");
    g.xLabels = {XLabelKind::Scaled, 1.25f, 0.0};
    const RulerDrawing d = LayoutHorizontalRuler(g, wide);
    ASSERT_GE(d.labels.size(), 3u);
    std::vector<std::string> texts;
    for (const RulerText& t : d.labels) texts.push_back(t.text);
    EXPECT_EQ(texts[0], "0.5") << "the tick at 40 rows: labels every 2nd tick";
    EXPECT_EQ(texts[1], "1.0");
    std::size_t marks = 0;
    for (std::size_t i = 2; i < d.lines.size(); ++i) marks += d.lines[i].x1 == d.lines[i].x2 ? 1 : 0;
    EXPECT_EQ(d.ticks.size(), 20u);
    EXPECT_EQ(marks, 3 * d.ticks.size() - 1) << "ticks and half steps all marked";
}

// A caption with a descender reaches down among the marks: the marks under it are left out,
// the others stay.
TEST(RulerLayout, MarksStayClearOfACaptionsDescender)
{
    RulerGeometry g = Ruler(616, 16, 0, 2400, "s");
    g.xLabels = {XLabelKind::Elapsed, 1.0f, 0.0};
    const RulerDrawing d = LayoutHorizontalRuler(g, FixedExtent);
    ASSERT_EQ(d.caption.text, "elapsed min");
    EXPECT_EQ(d.caption.box.bottom, d.caption.y + 3);
    std::size_t under = 0, elsewhere = 0;
    for (std::size_t i = 2; i < d.lines.size(); ++i)
        (d.lines[i].x1 >= d.caption.box.left && d.lines[i].x1 < d.caption.box.right ? under : elsewhere) += 1;
    EXPECT_EQ(under, 0u);
    EXPECT_GT(elsewhere, 10u);
}

}  // namespace
}  // namespace sonara4
