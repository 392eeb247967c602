// sonara4-cli graph --png: the picture of the graph window or bar chart as a PNG file.
#include <QtCore/QSaveFile>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

#include <cmath>
#include <iostream>

#include "cli/cli_command.h"
#include "cli/cli_gui_application.h"
#include "cli/graph_output.h"
#include "graph/qt/graph_painter.h"
#include "report_graph/qt/chart_layout.h"
#include "report_graph/qt/chart_painter.h"

namespace sonara4::cli {
namespace {

constexpr double kMetresPerInch = 0.0254;

// What the window shows, on a white image of the window's size and resolution: the rulers
// and plot of a line graph, or the chart's screen drawing.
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
        PaintGraphWindow(painter, image.rect(), *subject.graphs);
    } else if (subject.chart != nullptr) {
        const ChartModel& chart = *subject.chart;
        PaintChartDrawing(painter, ScreenChartDrawing(chart, image.size(), ChartScaleY(chart, image.height())));
    }
    painter.end();
    return image;
}

// The file is written under a temporary name and takes its own only when complete, so a
// failed run leaves an earlier picture of that name as it was.
int RenderPng(const GraphSubject& subject, const std::string& path)
{
    const auto app = StartGuiApplication();
    const QImage image = Picture(subject);
    QSaveFile file(QString::fromStdString(path));
    QString error;
    if (image.isNull()) {
        error = QStringLiteral("no memory for a picture of %1 x %2 pixels").arg(subject.width).arg(subject.height);
    } else if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
    } else if (QImageWriter writer(&file, "png"); !writer.write(image)) {
        error = writer.errorString();
    } else if (!file.commit()) {
        error = file.errorString();
    }
    if (!error.isEmpty()) {
        std::cerr << "sonara4-cli graph: cannot write " << path << ": " << error.toStdString() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

const GraphRendererRegistration kRegistration({"--png", true, RenderPng});

}  // namespace
}  // namespace sonara4::cli
