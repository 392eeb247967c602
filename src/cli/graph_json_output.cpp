// sonara4-cli graph --json: what a graph window or bar chart shows, as one JSON object.
#include <cstdio>
#include <iostream>

#include "cli/cli_command.h"
#include "cli/graph_output.h"
#include "base/json_writer.h"
#include "report_graph/axes_summary.h"
#include "report_graph/ruler_text_width.h"

namespace sonara4::cli {
namespace {

// Turns a graph subject into one JSON object on standard output. RenderJson gets the axis
// summaries first, then passes a single JsonWriter through the helpers, and each appends its keys
// to the object that is still open, so the order of the calls is the order of the keys. Graphs and
// Bars both run whichever kind is shown, and the one without a model writes an empty array. Long
// graphs send part of the text ahead, and the last print in RenderJson continues it on the same
// stream.
std::string ColorText(GraphColor c)
{
    // Exactly "#", six hex digits and the closing null, which holds while each component is at
    // most 255: 255, 128, 0 gives "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

void OptionalString(JsonWriter& json, const std::optional<std::string>& text)
{
    // A missing text becomes null instead of "", so a reader can tell it from an empty one, and
    // the key written before it still gets a value.
    if (text) json.String(*text);
    else json.Null();
}

void Range(JsonWriter& json, const char* name, const AxisSummary& axis)
{
    json.Key(std::string(name) + "_range").BeginArray().Double(axis.from).Double(axis.to).EndArray();
}

void Caption(JsonWriter& json, const char* name, const AxisSummary& axis)
{
    json.Key(std::string(name) + "_caption");
    OptionalString(json, axis.caption);
}

void Ticks(JsonWriter& json, const char* name, const AxisSummary& axis)
{
    json.Key(std::string(name) + "_ticks").BeginArray();
    for (const AxisTick& tick : axis.ticks) {
        json.BeginObject().Key("value").Double(tick.value).Key("label");
        OptionalString(json, tick.label);
        json.EndObject();
    }
    json.EndArray();
}

// The points go out as they are written, so that a history of a million levels is not held
// a second time as text.
void Graphs(JsonWriter& json, const CGraphWnd* graphs, std::ostream& out)
{
    std::size_t written = 0;
    json.Key("graphs").BeginArray();
    int slot = -1;
    for (const CGraphProps* g = graphs ? graphs->GetFirstGraph(slot) : nullptr; g != nullptr;
         g = graphs->GetNextGraph(slot)) {
        json.BeginObject().Key("slot").Int(slot).Key("title").String(g->m_strTitle);
        json.Key("color").String(ColorText(g->m_color)).Key("visible").Bool(g->m_bVisible);
        json.Key("points").BeginArray();
        for (const GraphPoint& p : g->Points()) {
            json.BeginArray().Double(p.x).Double(p.y).EndArray();
            // The count runs on across the graphs: two graphs of 3000 points flush once, after
            // point 1096 of the second.
            if (++written % 4096 == 0) json.FlushTo(out);
        }
        json.EndArray();
        // Where the line is cut: no line joins the points on either side of a break.
        json.Key("breaks").BeginArray();
        for (const double x : g->Breaks()) json.Double(x);
        json.EndArray().EndObject();
    }
    json.EndArray();
}

void Bars(JsonWriter& json, const ChartModel* chart)
{
    json.Key("bars").BeginArray();
    if (chart)
        for (const ChartItem& item : chart->items)
            json.BeginObject()
                .Key("label")
                .String(item.label)
                .Key("value")
                .Float(item.value)
                .Key("table_value")
                .Double(item.tableValue)
                .Key("under_range")
                .Bool(item.underRange)
                .EndObject();
    json.EndArray();
}

int RenderJson(const GraphSubject& subject, const GraphOutputTarget&)
{
    // The chart pointer alone picks the kind. Without a chart, graphs is dereferenced for the
    // axes, so a subject must carry at least one of the two.
    const bool isChart = subject.chart != nullptr;
    const AxesSummary axes =
        isChart ? DescribeChartAxes(*subject.chart, subject.width)
                : DescribeGraphAxes(*subject.graphs, subject.width, subject.height, subject.dpi,
                                    SerifRulerTextWidth(subject.dpi));
    JsonWriter json;
    json.BeginObject().Key("kind").String(isChart ? "chart" : "graph");
    Range(json, "x", axes.x);
    Range(json, "y", axes.y);
    Caption(json, "x", axes.x);
    Caption(json, "y", axes.y);
    Ticks(json, "x", axes.x);
    Ticks(json, "y", axes.y);
    Graphs(json, subject.graphs, std::cout);
    Bars(json, subject.chart);
    json.Key("unshown_rows").Int(subject.feed.unshownRows).EndObject();
    std::cout << json.Text() << '\n';
    return kExitOk;
}

// Registered during static initialization, before main looks at the command line. The false says
// that no value follows the option, which is why RenderJson leaves its target unnamed.
const GraphRendererRegistration kRegistration({"--json", false, RenderJson});

}  // namespace
}  // namespace sonara4::cli
