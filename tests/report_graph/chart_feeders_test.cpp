/*
 * Checks how the rows of a report become the bars of a chart, and how that chart is then described
 * by its axes. The tests build a report from printed lines, with a gain and a revision that decide
 * the classes or the level range, and feed it to a ChartModel. The feeders fill the caller's model
 * in place, so some tests leave old items or counts in it first to show that nothing survives from
 * an earlier chart. Where ticks matter, the filled model goes on to DescribeChartAxes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "report_graph/axes_summary.h"
#include "report_graph/chart_feeders.h"
#include "report_graph/spectrum_band_label.h"
#include "report_dumps.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;
using Strings = std::vector<std::string>;

// Label and value are paired so that a whole chart can be compared in one step, order included.
std::vector<std::pair<std::string, float>> Bars(const ChartModel& chart)
{
    std::vector<std::pair<std::string, float>> bars;
    for (const ChartItem& item : chart.items) bars.emplace_back(item.label, item.value);
    return bars;
}

// The labels of the ticks, "-" where none is drawn.
Strings TickLabels(const std::vector<AxisTick>& ticks)
{
    Strings labels;
    for (const AxisTick& t : ticks) labels.push_back(t.label.value_or("-"));
    return labels;
}

// Each line reads as the instrument prints it: class level, percentage, then a bar of stars. The
// defaults, gain 0 and the new revision, give classes from 75 dB.
Report Statistics(const Strings& classRows, int gain = 0, Revision revision = Revision::New)
{
    return LeqRecord(StatisticsBody(classRows), kStatisticsTable, gain, revision);
}

TEST(StatisticsChart, ThirtySixClassesWithTheRowsOnTheirClasses)
{
    // 79 is left out on purpose between 77 and 81, to see its class filled in with zero.
    const Report report = Statistics({"  75.0    3.0 |*", "  77.0   10.5 |*****", "  81.0   86.5 |*****"});
    ChartModel chart;
    // If the feeder only added items, this one would make 37.
    chart.items.push_back({"left over", 1.0f});
    const ChartFeedResult result = FeedStatisticsChart(report, chart);

    ASSERT_EQ(chart.items.size(), 36u);
    // A class with a row takes over the row's own text, "75.0"; a class without one is labelled
    // with its bare number, "79".
    EXPECT_EQ(Bars(chart)[0], (std::pair<std::string, float>{"75.0", 3.0f}));
    EXPECT_EQ(Bars(chart)[1], (std::pair<std::string, float>{"77.0", 10.5f}));
    EXPECT_EQ(Bars(chart)[2], (std::pair<std::string, float>{"79", 0.0f}));
    EXPECT_EQ(Bars(chart)[3], (std::pair<std::string, float>{"81.0", 86.5f}));
    // The classes are 2 dB apart, so the 36th is 75 + 35 x 2 = 145.
    EXPECT_EQ(chart.items.back().label, "145");
    for (const ChartItem& item : chart.items) {
        EXPECT_EQ(item.color, (GraphColor{0, 0, 255}));
        EXPECT_EQ(item.image, -1);
    }
    EXPECT_EQ(result.unshownRows, 0);
    EXPECT_EQ(chart.min, 0.0f);
    EXPECT_EQ(chart.max, 100.0f);
    EXPECT_TRUE(chart.percent);
    EXPECT_EQ(chart.barPitch, 12);
    EXPECT_EQ(chart.unit, "dB");

    // The screen labels every second bar and the value axis in percent.
    const AxesSummary axes = DescribeChartAxes(chart, 600);
    EXPECT_EQ(axes.x.caption, "dB");
    const Strings xLabels = TickLabels(axes.x.ticks);
    // The "77.0" bar still has its label in the model; only the tick on the axis goes without.
    EXPECT_EQ(Strings(xLabels.begin(), xLabels.begin() + 4), (Strings{"75.0", "-", "79", "-"}));
    EXPECT_EQ(TickLabels(axes.y.ticks), (Strings{"0%", "25%", "50%", "75%", "100%"}));
    EXPECT_EQ(axes.y.ticks[1].value, 25.0);
}

TEST(StatisticsChart, RowsOffTheClassesGiveOneBarPerRow)
{
    using Bar = std::pair<std::string, float>;
    // In each case some row fits no class, or the rows do not rise. The classes are then given up
    // altogether: the bars are the rows themselves, in their printed order, with nothing filled in
    // between and no duplicates merged.
    const struct {
        const char* what;
        Strings rows;
        int gain;
        Revision revision;
        std::vector<Bar> bars;
    } cases[] = {
        // 78.0 lies between the classes 77 and 79.
        {"a row off the classes",
         {"  75.0    3.0 |", "  78.0    5.0 |", "  81.0   20.0 |", "  85.0   72.0 |"},
         0,
         Revision::New,
         {{"75.0", 3.0f}, {"78.0", 5.0f}, {"81.0", 20.0f}, {"85.0", 72.0f}}},
        // Classes of 5 dB from 30 dB, as another instrument setting prints them.
        {"rows below the first class",
         {"  30.0    0.0 |", "  50.0   50.0 |", "  55.0   50.0 |"},
         20,
         Revision::New,
         {{"30.0", 0.0f}, {"50.0", 50.0f}, {"55.0", 50.0f}}},
        {"rows above the last class",
         {"  143.0   50.0 |", "  147.0   50.0 |"},
         0,
         Revision::New,
         {{"143.0", 50.0f}, {"147.0", 50.0f}}},
        {"out of order", {"  81.0   50.0 |", "  77.0   50.0 |"}, 0, Revision::New, {{"81.0", 50.0f}, {"77.0", 50.0f}}},
        {"twice the same class", {"  81.0   50.0 |", "  81.0   50.0 |"}, 0, Revision::New,
         {{"81.0", 50.0f}, {"81.0", 50.0f}}},
        // 74 is no class of the old build (65, 67, ...).
        {"old build classes", {"  65.0   40.0 |", "  74.0   60.0 |"}, 0, Revision::Old, {{"65.0", 40.0f}, {"74.0", 60.0f}}},
    };
    for (const auto& c : cases) {
        ChartModel chart;
        chart.unshownRows = 99;  // left by the chart fed before
        const ChartFeedResult result = FeedStatisticsChart(Statistics(c.rows, c.gain, c.revision), chart);
        EXPECT_EQ(Bars(chart), c.bars) << c.what;
        EXPECT_TRUE(chart.barPerRow) << c.what;
        // Since each row has a bar of its own, no row is left to report as unshown; the count left
        // in the model must be cleared too.
        EXPECT_EQ(result.unshownRows, 0) << c.what;
        EXPECT_EQ(chart.unshownRows, 0) << c.what;
        EXPECT_EQ(chart.unit, "dB") << c.what;
        EXPECT_EQ(chart.max, 100.0f) << c.what;
    }
    // Rows on the classes again: the 36 classes, and no trace of the row bars fed before.
    ChartModel chart;
    // 30 dB lies below the first class, 75, so this first feed switches the model to one bar per
    // row. The second feed into the same model has to switch it back.
    FeedStatisticsChart(Statistics({"  30.0   50.0 |"}, 0), chart);
    FeedStatisticsChart(Statistics({"  75.0   50.0 |", "  79.0   50.0 |"}, 0), chart);
    EXPECT_EQ(chart.items.size(), 36u);
    EXPECT_FALSE(chart.barPerRow);
}

TEST(StatisticsChart, ClassesFollowGainAndRevision)
{
    // Gain 20 moves the classes down by 20 dB and the old revision by another 10: 75 becomes 55,
    // 65 or, with both, 45. The last class is 70 dB above the first each time.
    const struct {
        int gain;
        Revision revision;
        const char *first, *last;
    } cases[] = {{0, Revision::New, "75", "145"}, {0, Revision::Old, "65", "135"}, {20, Revision::New, "55", "125"},
                 {20, Revision::Old, "45", "115"}};
    for (const auto& c : cases) {
        ChartModel chart;
        // With no rows at all the classes are still laid out, and their labels are the plain class
        // numbers.
        FeedStatisticsChart(Statistics({}, c.gain, c.revision), chart);
        ASSERT_EQ(chart.items.size(), 36u);
        EXPECT_EQ(chart.items.front().label, c.first);
        EXPECT_EQ(chart.items.back().label, c.last);
    }
}

// The 31 third-octave bands from 20 Hz to 20 kHz, kilohertz bands written with two decimals.
const Strings kThirdOctaves = {"20",    "25",    "31.5",  "40",    "50",    "63",    "80",    "100",
                               "125",   "160",   "200",   "250",   "315",   "400",   "500",   "630",
                               "800",   "1.00k", "1.25k", "1.60k", "2.00k", "2.50k", "3.15k", "4.00k",
                               "5.00k", "6.30k", "8.00k", "10.0k", "12.5k", "16.0k", "20.0k"};

// Each band is 1 dB louder than the one before, so the level tells which band a bar came from:
// starting at 55, band 5 has 60 dB and band 30 has 85.
Strings BandLines(const Strings& bands, double firstLevel)
{
    Strings lines;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "  %-6s    %4.1f |***", bands[i].c_str(), firstLevel + static_cast<double>(i));
        lines.push_back(line);
    }
    return lines;
}

TEST(SpectrumChart, ThirtyOneBandsAtGainTwenty)
{
    // At gain 20 the range starts at 60 dB. Levels from 55 therefore put five bands below it, the
    // 63 Hz band exactly on it and the others above.
    const Report report = SpectrumRecord(BandLines(kThirdOctaves, 55.0), 20);
    ASSERT_EQ(report.rows.size(), 31u);
    ChartModel chart;
    chart.unshownRows = 7;  // left by a statistics chart fed before
    const ChartFeedResult result = FeedSpectrumChart(report, chart);

    // The labels differ from the printed bands: zeros at the end of a decimal part go, so 1.00k
    // becomes 1k and 1.60k becomes 1.6k, while 12.5k stays.
    const Strings labels = {"20",  "25",   "31.5", "40",   "50", "63",   "80",    "100",  "125", "160", "200",
                            "250", "315",  "400",  "500",  "630", "800", "1k",    "1.25k", "1.6k", "2k",  "2.5k",
                            "3.15k", "4k", "5k",   "6.3k", "8k", "10k",  "12.5k", "16k",  "20k"};
    ASSERT_EQ(chart.items.size(), 31u);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(chart.items[i].label, labels[i]) << i;
    // Bands at or below the lower end (55 to 60 dB) stand at it, marked under range, and keep
    // the level of the table for the readout.
    for (std::size_t i = 0; i < chart.items.size(); ++i) EXPECT_EQ(chart.items[i].underRange, i <= 5) << i;
    // The drawn value is lifted from 55 to 60 so that the bar has a place on the axis; tableValue
    // keeps the 55 that was measured.
    EXPECT_EQ(chart.items[0].value, 60.0f);
    EXPECT_DOUBLE_EQ(chart.items[0].tableValue, 55.0);
    // A level equal to the lower end needs no lifting but still counts as under range; 61 dB is
    // the first that does not.
    EXPECT_EQ(chart.items[5].value, 60.0f);
    EXPECT_DOUBLE_EQ(chart.items[5].tableValue, 60.0);
    EXPECT_EQ(chart.items[6].value, 61.0f);
    EXPECT_DOUBLE_EQ(chart.items[6].tableValue, 61.0);
    EXPECT_EQ(result.unshownRows, 0);
    EXPECT_EQ(chart.unshownRows, 0) << "no note over a spectrum";
    EXPECT_EQ(chart.min, 60.0f);
    EXPECT_EQ(chart.max, 120.0f);
    EXPECT_FALSE(chart.percent);
    EXPECT_EQ(chart.barPitch, 15);
    EXPECT_EQ(chart.unit, "Hz");

    const AxesSummary axes = DescribeChartAxes(chart, 600);
    EXPECT_EQ(TickLabels(axes.y.ticks), (Strings{"60 dB", "75 dB", "90 dB", "105 dB", "120 dB"}));
    EXPECT_EQ(axes.y.ticks[1].value, 75.0);
    // The bands are labelled every third one, against every second bar in the statistics chart.
    // Tick 18 is a multiple of 3, so 1.25k is shown.
    for (std::size_t k = 0; k < axes.x.ticks.size(); ++k)
        EXPECT_EQ(axes.x.ticks[k].label.has_value(), k % 3 == 0) << k;
    EXPECT_EQ(axes.x.ticks[18].label, "1.25k");
    // The x axis runs over bar positions, 0 to 31, and not over frequencies.
    EXPECT_EQ(axes.x.from, 0);
    EXPECT_EQ(axes.x.to, 31);
}

TEST(SpectrumChart, BandLabelsNameTheirBands)
{
    // Only zeros at the end of a decimal part are dropped: "100" keeps its zeros, "10.05k" its
    // inner one, and "0.0" shrinks to "0". Text without a unit just loses its blanks.
    const struct {
        const char* row;
        const char* label;
    } cases[] = {{"1.25  kHz", "1.25k"}, {"31.5   Hz", "31.5"}, {"1.00  kHz", "1k"},   {"100   Hz", "100"},
                 {"1.0  kHz", "1k"},     {"10.05  kHz", "10.05k"}, {"16.0  kHz", "16k"}, {"12.50  kHz", "12.5k"},
                 {"20.0   Hz", "20"},    {"0.0   Hz", "0"},     {"no band", "noband"}};
    for (const auto& c : cases) EXPECT_EQ(SpectrumBandLabel(c.row), c.label) << c.row;

    std::set<std::string> distinct;
    ChartModel chart;
    FeedSpectrumChart(SpectrumRecord(BandLines(kThirdOctaves, 70.0), 0), chart);
    for (const ChartItem& item : chart.items) distinct.insert(item.label);
    // No two bands may share a label, as shortening could otherwise make neighbours look alike.
    EXPECT_EQ(distinct.size(), kThirdOctaves.size());
}

TEST(SpectrumChart, BadInputShowsWhatThereIs)
{
    // The range is 60 dB wide in each case and follows gain and revision: 80 to 140 at gain 0, and
    // 50 to 110 at gain 20 on the old build, 10 below the new one.
    const struct {
        const char* what;
        Strings bands;
        int gain;
        Revision revision;
        std::size_t bars;
        float min, max;
    } cases[] = {
        {"fewer bands", {"  63        58.2 |", "  1.0k      59.5 |"}, 0, Revision::New, 2, 80, 140},
        {"no bands", {}, 0, Revision::New, 0, 80, 140},
        {"old build range", {"  63        58.2 |"}, 20, Revision::Old, 1, 50, 110},
        {"levels far outside the range",
         {"  63        -5.0 |", "  125       999.9 |", "  250       1" + std::string(60, '0') + " |"}, 0,
         Revision::New, 3, 80, 140},
    };
    for (const auto& c : cases) {
        ChartModel chart;
        FeedSpectrumChart(SpectrumRecord(c.bands, c.gain, c.revision), chart);
        EXPECT_EQ(chart.items.size(), c.bars) << c.what;
        EXPECT_EQ(chart.min, c.min) << c.what;
        EXPECT_EQ(chart.max, c.max) << c.what;
        for (const ChartItem& item : chart.items) {
            // The 1 followed by 60 zeros is beyond the largest float, about 3.4e38, so a plain
            // conversion would give infinity. The -5.0 dB level must come up to the lower end.
            EXPECT_TRUE(std::isfinite(item.value)) << c.what;
            EXPECT_GE(item.value, chart.min) << c.what;
        }
        // Compares two conditions: a chart without bars has no level ticks, and one with bars has
        // some.
        EXPECT_EQ(DescribeChartAxes(chart, 600).y.ticks.empty(), chart.items.empty()) << c.what;
    }

    ChartModel many;
    // Forty rows of the same band give forty bars: bands are neither merged by name nor cut off at
    // the usual 31.
    FeedSpectrumChart(SpectrumRecord(BandLines(Strings(40, "63"), 70.0), 0), many);
    EXPECT_EQ(many.items.size(), 40u);
}

}  // namespace
}  // namespace sonara4
