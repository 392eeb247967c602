// sonara4-graph-demo: opens a graph window over generated series (a random walk of a million
// points, a decay curve, a sine and a hidden level), with the Points bar shown. With
// --screenshots DIR it draws the window, the Points bar and the property sheet offscreen
// into DIR/graph_*.png and ends.
#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

#include <cstdio>

#include "graph/demo_series.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_combo_box.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_property_sheet.h"
#include "graph/qt/graph_window.h"
#include "graph/qt/points_bar.h"

using namespace sonara4;

namespace {

bool Save(const QPixmap& picture, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!picture.save(path)) {
        std::fprintf(stderr, "sonara4-graph-demo: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int WriteScreenshots(GraphWindow& window, const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        std::fprintf(stderr, "sonara4-graph-demo: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    bool ok = true;
    window.SetPointsBarState(2);
    QApplication::processEvents();
    ok = Save(window.grab(), dir, "graph_window.png") && ok;

    window.SetPointsBarState(1);
    QApplication::processEvents();
    ok = Save(window.grab(), dir, "graph_points_bar.png") && ok;

    // The property sheet, as the Points bar's "Properties" opens it: the Axis page, then the
    // Graphs page on the hidden graph.
    ShowGraphProperties(window.PointsBar(), [&](GraphPropertySheet& sheet) {
        sheet.resize(sheet.sizeHint().expandedTo(QSize(360, 280)));
        sheet.show();
        QApplication::processEvents();
        ok = Save(sheet.grab(), dir, "graph_properties_axis.png") && ok;
        sheet.Tabs()->setCurrentIndex(1);
        sheet.GraphsPage()->m_pCombo->setCurrentIndex(3);
        QApplication::processEvents();
        ok = Save(sheet.grab(), dir, "graph_properties_graphs.png") && ok;
        return false;
    });
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sonara4-graph-demo"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Graph window over generated series."));
    parser.addHelpOption();
    const QCommandLineOption points(QStringLiteral("points"), QStringLiteral("Points of the random walk."),
                                    QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption shots(QStringLiteral("screenshots"), QStringLiteral("Write PNG pictures into DIR."),
                                   QStringLiteral("DIR"));
    parser.addOption(points);
    parser.addOption(shots);
    parser.process(app);

    bool ok = false;
    const int count = parser.value(points).toInt(&ok);
    if (!ok || count < 0 || count > 50000000) {
        std::fprintf(stderr, "sonara4-graph-demo: --points wants a number from 0 to 50000000\n");
        return 2;
    }

    CGraphWnd graphs;
    FillDemoGraphs(graphs, count);
    GraphWindow window(graphs);
    window.setWindowTitle(QStringLiteral("Sonara4 graph demo"));
    window.resize(900, 520);
    window.show();
    window.SetPointsBarState(1);

    if (parser.isSet(shots)) return WriteScreenshots(window, parser.value(shots));
    return app.exec();
}
