// sonara4-cli graph run as a program: its JSON read back, its errors and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QtGui/QImage>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "json_document.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::JsonParser;
using testing::JsonValue;
using testing::TempDir;

const std::string kSamples = std::string(SONARA4_FIXTURES_DIR) + "/samples/";
const std::string kHistory = kSamples + "leq_history_two_blocks.sal";
const std::string kMixed = kSamples + "five_sections_mixed.sal";

struct GraphRun {
    int code = -1;
    std::string out;
    std::string err;
};

GraphRun Graph(const std::vector<std::string>& args)
{
    TempDir dir;
    std::string command = "'" + std::string(SONARA4_CLI) + "' graph";
    for (const auto& a : args) command += " '" + a + "'";
    command += " 2>'" + dir.file("err") + "'";
    GraphRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = testing::ReadBytes(dir.file("err"));
    return run;
}

JsonValue GraphJson(const std::vector<std::string>& args)
{
    const GraphRun run = Graph(args);
    EXPECT_EQ(run.code, 0) << run.err;
    return JsonParser::Parse(run.out);
}

std::vector<std::pair<double, double>> Points(const JsonValue& graph)
{
    std::vector<std::pair<double, double>> points;
    for (const JsonValue& p : graph["points"].items) points.emplace_back(p[0].number, p[1].number);
    return points;
}

TEST(GraphCommand, HistoryWithLimitsAsJson)
{
    const JsonValue json = GraphJson({kHistory, "--section", "1", "--limits", "60,", "--axis", "samples", "--json"});
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{"kind", "x_range", "y_range", "x_caption", "y_caption", "x_ticks",
                                                     "y_ticks", "graphs", "bars", "unshown_rows"}));
    EXPECT_EQ(json["kind"].text, "graph");
    // 37 rows (3 start rows); gain 10: lines at 70 and 130; lowest level 42.1.
    EXPECT_EQ(json["x_range"][0].number, 0);
    EXPECT_EQ(json["x_range"][1].number, 36);
    EXPECT_DOUBLE_EQ(json["y_range"][0].number, 38.1);
    EXPECT_EQ(json["y_range"][1].number, 143);
    EXPECT_EQ(json["x_caption"].text, "sec E1");
    EXPECT_EQ(json["y_caption"].text, "dB");

    const struct {
        int slot;
        const char *title, *color;
        std::size_t points;
    } wanted[] = {{0, "Channel 1", "#0000ff", 34},
                  {1, "UnderFlow-OverFlow (measuring range)", "#ff0000", 2},
                  {2, "UnderFlow-OverFlow (measuring range)", "#ff0000", 2},
                  {3, "Lower Limit", "#00ffff", 36}};
    const JsonValue& graphs = json["graphs"];
    ASSERT_EQ(graphs.size(), std::size(wanted));
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        EXPECT_EQ(graphs[i]["slot"].number, wanted[i].slot);
        EXPECT_EQ(graphs[i]["title"].text, wanted[i].title);
        EXPECT_EQ(graphs[i]["color"].text, wanted[i].color);
        EXPECT_TRUE(graphs[i]["visible"].boolean);
        EXPECT_EQ(graphs[i]["points"].size(), wanted[i].points) << i;
    }
    // Only levels of the table: the further start rows (x 12 and 20) are breaks, no points.
    const auto data = Points(graphs[0]);
    EXPECT_EQ(data[0], (std::pair<double, double>{0, 58.7}));
    EXPECT_EQ(data[11], (std::pair<double, double>{11, 59.1}));
    EXPECT_EQ(data[12], (std::pair<double, double>{13, 67.4})) << "the level after the first further start row";
    EXPECT_EQ(data[19], (std::pair<double, double>{21, 46.2}));
    for (const auto& p : data) EXPECT_GE(p.second, 42.1) << "no made-up level at x " << p.first;
    std::vector<double> breaks;
    for (const JsonValue& b : graphs[0]["breaks"].items) breaks.push_back(b.number);
    EXPECT_EQ(breaks, (std::vector<double>{12, 20}));
    EXPECT_EQ(graphs[1]["breaks"].size(), 0u);
    EXPECT_EQ(Points(graphs[1]), (std::vector<std::pair<double, double>>{{0, 70}, {36, 70}}));
    EXPECT_EQ(Points(graphs[3]).back(), (std::pair<double, double>{35, 60}));
    EXPECT_EQ(json["bars"].size(), 0u);

    // Time step 10 s: a tick every 2 rows reads 2.0 (x 10 s); the first label is never drawn.
    const JsonValue& xTicks = json["x_ticks"];
    EXPECT_TRUE(xTicks[0]["label"].IsNull());
    EXPECT_EQ(xTicks[1]["value"].number, 2);
    EXPECT_EQ(xTicks[1]["label"].text, "2.0");
    EXPECT_EQ(json["y_ticks"][0]["label"].text, "40");
}

// By default a history's x is its time in seconds from the report's first start: the blocks
// started at 07:00:00, 09:30:00 and 00:00:00 the next day, 10 s a level, and the ruler reads
// clock times at any size, without a power of ten.
TEST(GraphCommand, HistoryOnTheClockAxisAsJson)
{
    for (const char* size : {"600x400", "900x600"}) {
        const JsonValue json = GraphJson({kHistory, "--section", "1", "--size", size, "--json"});
        EXPECT_EQ(json["x_caption"].text, "hh:mm:ss") << size;
        EXPECT_EQ(json["x_range"][0].number, 0) << size;
        EXPECT_EQ(json["x_range"][1].number, 61350) << size << ": the last level at 61340 s lasts its 10 s";
        const auto data = Points(json["graphs"][0]);
        ASSERT_EQ(data.size(), 34u);
        EXPECT_EQ(data[1], (std::pair<double, double>{10, 49.0}));
        EXPECT_EQ(data[12], (std::pair<double, double>{9000, 67.4})) << "the block of 09:30:00, 2.5 h after the first";
        EXPECT_EQ(data[19], (std::pair<double, double>{61200, 46.2}));
        std::vector<double> breaks;
        for (const JsonValue& b : json["graphs"][0]["breaks"].items) breaks.push_back(b.number);
        EXPECT_EQ(breaks, (std::vector<double>{9000, 61200}));
        EXPECT_EQ(Points(json["graphs"][1]), (std::vector<std::pair<double, double>>{{0, 70}, {61340, 70}}));
        int labelled = 0;
        for (const JsonValue& t : json["x_ticks"].items) {
            if (t["label"].IsNull()) continue;
            ++labelled;
            const std::string label = t["label"].text;
            // The tick's own clock time: 07:00:00 plus its x, on a round hour here.
            const int clock = (7 * 3600 + static_cast<int>(t["value"].number)) % 86400;
            char expected[32];
            std::snprintf(expected, sizeof expected, "%02d:%02d:%02d", clock / 3600, clock / 60 % 60, clock % 60);
            EXPECT_EQ(label, expected) << size;
            EXPECT_EQ(clock % 3600, 0) << size << ": " << label;
        }
        EXPECT_GE(labelled, 3) << size;
    }
    const JsonValue elapsed = GraphJson({kHistory, "--section", "1", "--axis", "elapsed", "--json"});
    EXPECT_EQ(elapsed["x_caption"].text, "elapsed h");
    EXPECT_EQ(elapsed["x_range"][1].number, 61350);
    const GraphRun help = Graph({"--help"});
    EXPECT_NE(help.out.find("--axis A"), std::string::npos) << help.out;
}

TEST(GraphCommand, SpectrumAsJson)
{
    const JsonValue json = GraphJson({kMixed, "--section", "3", "--json"});
    EXPECT_EQ(json["kind"].text, "chart");
    EXPECT_EQ(json["x_caption"].text, "Hz");
    EXPECT_TRUE(json["y_caption"].IsNull());
    EXPECT_EQ(json["y_range"][0].number, 60);
    EXPECT_EQ(json["y_range"][1].number, 120);
    EXPECT_EQ(json["graphs"].size(), 0u);

    const std::vector<std::string> labels = {"31.5", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"};
    const JsonValue& bars = json["bars"];
    ASSERT_EQ(bars.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(bars[i]["label"].text, labels[i]);
    EXPECT_EQ(bars[0]["value"].number, 63.3);
    EXPECT_EQ(bars[0]["table_value"].number, 63.3);
    EXPECT_FALSE(bars[0]["under_range"].boolean);
    EXPECT_EQ(bars[1]["value"].number, 60) << "58.2 dB is below the range of gain 20";
    EXPECT_EQ(bars[1]["table_value"].number, 58.2);
    EXPECT_TRUE(bars[1]["under_range"].boolean);

    std::vector<std::string> xLabels, yLabels;
    for (const JsonValue& t : json["x_ticks"].items) xLabels.push_back(t["label"].IsNull() ? "-" : t["label"].text);
    for (const JsonValue& t : json["y_ticks"].items) yLabels.push_back(t["label"].text);
    EXPECT_EQ(xLabels, labels) << "ten bands spread over 600 pixels: each labelled, as drawn";
    EXPECT_EQ(yLabels, (std::vector<std::string>{"60 dB", "75 dB", "90 dB", "105 dB", "120 dB"}));
}

TEST(GraphCommand, StatisticsOffTheClassesGiveOneBarPerRow)
{
    // Classes of 5 dB from 30 dB, off the 2 dB classes from 55 of gain 20: each row is a bar.
    const JsonValue json = GraphJson({kMixed, "--section", "2", "--mode", "statistics", "--json"});
    EXPECT_EQ(json["kind"].text, "chart");
    const std::vector<std::string> labels = {"30.0", "35.0", "40.0", "45.0", "50.0", "55.0",
                                             "60.0", "65.0", "70.0", "75.0"};
    const JsonValue& bars = json["bars"];
    ASSERT_EQ(bars.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(bars[i]["label"].text, labels[i]);
    EXPECT_EQ(bars[5]["value"].number, 30.1) << "the 55 dB row";
    EXPECT_EQ(bars[6]["value"].number, 19.7) << "the 60 dB row";
    EXPECT_EQ(json["unshown_rows"].number, 0);
    // Ten bars spread over 600 pixels leave room to label each, as the picture does.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(json["x_ticks"][i]["label"].text, labels[i]);
}

TEST(GraphCommand, ANarrowWindowDrawsFewerLabels)
{
    const auto drawn = [](const JsonValue& json) {
        int count = 0;
        for (const JsonValue& t : json["x_ticks"].items) count += t["label"].IsNull() ? 0 : 1;
        return count;
    };
    const JsonValue wide = GraphJson({kMixed, "--section", "4", "--json", "--size", "1200x400"});
    const JsonValue narrow = GraphJson({kMixed, "--section", "4", "--json", "--size", "150x100"});
    EXPECT_EQ(wide["x_caption"].text, "ms");
    EXPECT_GT(drawn(wide), drawn(narrow));
    EXPECT_GT(drawn(narrow), 0);
}

// The pixels of a picture that have exactly that colour.
int PixelsOf(const QImage& image, QRgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xffffff) == (color & 0xffffff) ? 1 : 0;
    return count;
}

QImage GraphPng(std::vector<std::string> args, const TempDir& dir)
{
    const std::string png = dir.file("graph.png");
    args.insert(args.end(), {"--png", png});
    const GraphRun run = Graph(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "") << "a picture goes to its file only";
    QImage image;
    EXPECT_TRUE(image.load(QString::fromStdString(png), "PNG")) << png;
    return image;
}

constexpr QRgb kBlue = 0x0000ff, kMagenta = 0xff00ff, kCyan = 0x00ffff, kWhite = 0xffffff, kRulerGrey = 0xf0f0f0;

TEST(GraphCommand, HistoryWithLimitsAsPng)
{
    TempDir dir;
    const QImage image =
        GraphPng({kHistory, "--section", "1", "--limits", "50,65", "--size", "500x300", "--axis", "samples"}, dir);
    ASSERT_EQ(image.size(), QSize(500, 300));
    // 16-pixel rulers along the top and the left edge at 96 dpi, the plot white behind its lines.
    EXPECT_EQ(image.pixel(250, 2) & 0xffffff, kRulerGrey);
    EXPECT_EQ(image.pixel(2, 150) & 0xffffff, kRulerGrey);
    EXPECT_GT(PixelsOf(image, kWhite), 500 * 300 / 2);
    // The data line (36 levels over the whole width) and both limit lines across it.
    EXPECT_GT(PixelsOf(image, kBlue), 400);
    EXPECT_GT(PixelsOf(image, kMagenta), 400) << "upper limit at 65 dB";
    EXPECT_GT(PixelsOf(image, kCyan), 400) << "lower limit at 50 dB";
    // The pause at x 12 (a block start) between the levels at x 11 and 13: the plot (x 16 to
    // 500 for 0 to 36) has no blue between their columns, and nothing below the data.
    const auto column = [](double x) { return 16 + static_cast<int>(x * 484 / 36); };
    for (int px = column(11) + 2; px < column(13) - 1; ++px)
        for (int py = 16; py < 300; ++py) ASSERT_NE(image.pixel(px, py) & 0xffffff, kBlue) << px << "," << py;
}

TEST(GraphCommand, SpectrumAsPng)
{
    TempDir dir;
    const QImage image = GraphPng({kMixed, "--section", "3"}, dir);
    ASSERT_EQ(image.size(), QSize(600, 400)) << "the default size";
    // Ten bars on white, value axis and grid in black; no limit lines. The bars spread over the
    // width: pitch (600 - 60 - 4 - 30) / 10 = 50, a gap of 16 at the left of each. Each stands
    // on the base line (the bottom less pitch 15 and 8): blue outlines, and the bands at or
    // below the floor of 60 dB (63 Hz to 4 kHz) as grey under-range bars.
    EXPECT_GT(PixelsOf(image, kWhite), 600 * 400 / 2);
    EXPECT_EQ(PixelsOf(image, kMagenta), 0);
    const QRgb kUnderRangeGrey = 0x6e6e6e;
    const int base = 400 - 15 - 8;
    for (int k = 0; k < 10; ++k) {
        const QRgb outline = k >= 1 && k <= 7 ? kUnderRangeGrey : kBlue;
        EXPECT_EQ(image.pixel(80 + 50 * k, base - 1) & 0xffffff, outline) << "bar " << k;
        EXPECT_EQ(image.pixel(80 + 50 * k, base - 2) & 0xffffff, outline) << "bar " << k;
        EXPECT_NE(image.pixel(80 + 50 * k - 1, base - 2) & 0xffffff, outline) << "left of bar " << k;
    }
    EXPECT_NE(image.pixel(80 + 50 * 10, base - 1) & 0xffffff, kBlue) << "no eleventh bar";
}

TEST(GraphCommand, APictureThatCannotBeWrittenFails)
{
    TempDir dir;
    const std::string png = dir.file("no-such-folder/graph.png");
    const GraphRun run = Graph({kMixed, "--section", "3", "--png", png});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("Cannot write " + png + ": a folder on the way does not exist"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("no-such-folder"))) << "nothing made in its place";
}

TEST(GraphCommand, ErrorsAndUsage)
{
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{kMixed, "--section", "1", "--json"}, 1, "no Leq history, statistics, spectrum or reverberation report"},
        {{kMixed, "--section", "4", "--revision", "old", "--json"}, 1, "(program 4)"},
        {{kMixed, "--section", "9", "--json"}, 1, "no section 9"},
        {{kSamples + "missing.sal", "--section", "1", "--json"}, 1, "unable to open"},
        {{kMixed, "--section", "2"}, 2, "an output option (--json or --png) is required"},
        {{kMixed, "--json"}, 2, "--section N"},
        {{kMixed, "--section", "2", "--json", "--size", "0x400"}, 2, "--size must be WxH"},
        {{kMixed, "--section", "2", "--json", "--size", "600"}, 2, "--size must be WxH"},
        {{kMixed, "--section", "2", "--json", "--limits", "70"}, 2, "--limits must be LOWER,UPPER"},
        {{kMixed, "--section", "2", "--json", "--mode", "table"}, 2, "--mode must be"},
        {{kMixed, "--section", "4", "--json", "--axis", "hours"}, 2, "--axis must be clock, elapsed or samples"},
        {{kMixed, "--section", "2", "--json", "--png"}, 2, "Usage: sonara4-cli graph"},
    };
    for (const auto& c : cases) {
        const GraphRun run = Graph(c.args);
        EXPECT_EQ(run.code, c.code) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

}  // namespace
}  // namespace sonara4
