// sonara4-cli graph --png: the picture of the graph window or bar chart as a PNG file.
#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

#include <cmath>
#include <iostream>
#include <string_view>

#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "cli/cli_command.h"
#include "cli/cli_gui_application.h"
#include "cli/graph_output.h"
#include "graph/qt/graph_legend_painter.h"
#include "report_graph/qt/chart_layout.h"
#include "report_graph/qt/chart_painter.h"

namespace sonara4::cli {
namespace {

constexpr double kMetresPerInch = 0.0254;

// What the window shows, on a white image of the window's size and resolution: the rulers,
// plot and legend strip of a line graph, or the chart's screen drawing.
QImage Picture(const GraphSubject& subject)
{
    QImage image(subject.width, subject.height, QImage::Format_RGB32);
    if (image.isNull()) return image;  // no memory for it
    const int dotsPerMetre = static_cast<int>(std::lround(subject.dpi / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (subject.graphs != nullptr) {
        PaintGraphWindowWithLegend(painter, image.rect(), *subject.graphs);
    } else if (subject.chart != nullptr) {
        const ChartModel& chart = *subject.chart;
        PaintChartDrawing(painter, ScreenChartDrawing(chart, image.size(), ChartScaleY(chart, image.height())));
    }
    painter.end();
    return image;
}

// The picture is encoded in memory and written through AtomicFileReplacement, so that a
// failed run leaves an earlier picture of that name as it was and the message says why in
// words (the image writer knows no cause of a failed write).
int RenderPng(const GraphSubject& subject, const GraphOutputTarget& target)
{
    const auto app = StartGuiApplication();
    const QImage image = Picture(subject);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    AtomicFileReplacement file(target.value, {target.replaceExisting, {target.sessionPath}});
    std::string error;
    if (!file.Open()) {
        error = CannotWriteLine(file.TargetName(), file.Error());
    } else if (image.isNull()) {
        error = "Cannot write " + file.TargetName() + ": no memory for a picture of " + std::to_string(subject.width) + " x " +
                std::to_string(subject.height) + " pixels";
    } else if (QImageWriter writer(&buffer, "png"); !writer.write(image)) {
        error = "Cannot write " + file.TargetName() + ": " + writer.errorString().toStdString();
    } else if (file.Writer().WriteRaw(std::string_view(png.constData(), static_cast<std::size_t>(png.size()))); !file.Commit()) {
        error = CannotWriteLine(file.TargetName(), file.Error());
    }
    if (!error.empty()) {
        std::cerr << "sonara4-cli graph: " << error << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

const GraphRendererRegistration kRegistration({"--png", true, RenderPng});

}  // namespace
}  // namespace sonara4::cli
