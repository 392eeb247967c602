// sonara4-export-print-shots OUTDIR WORKBOOK.xlsx: pictures for the documentation of the
// export and print windows, drawn offscreen: the cells of an exported workbook as a
// spreadsheet shows them (read back from the file: texts left, numbers and date-times
// right), and the print title, print-graph size, export interval and wait dialogs.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>

#include "data/clock_time.h"
#include "export/qt/export_interval_dialog.h"
#include "export/qt/export_wait_box.h"
#include "print/qt/print_graph_size_dialog.h"
#include "print/qt/print_title_dialog.h"

namespace {

struct Cell {
    QString value;
    bool text = false;
    bool dateTime = false;  // a number with a date format: the value is shown as a date-time
};

// A date-time cell's value (days from 1899/12/30) as a spreadsheet shows it.
QString DateTimeText(const QString& serial)
{
    return QString::fromStdString(sonara4::ClockTimeText((serial.toDouble() - 25569.0) * 86400.0));
}

// The cells of the first sheet by (row, column), from 0.
std::map<std::pair<int, int>, Cell> SheetCells(const QString& workbook)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, QStringLiteral("xl/worksheets/sheet1.xml")});
    unzip.waitForFinished();
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    std::map<std::pair<int, int>, Cell> cells;
    std::pair<int, int> at;
    Cell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            const QString ref = xml.attributes().value(QLatin1String("r")).toString();
            at = {ref.mid(1).toInt() - 1, ref.at(0).unicode() - 'A'};
            cell = {QString(), xml.attributes().value(QLatin1String("t")) == QLatin1String("inlineStr"), false};
            // The export gives a number cell a style only for a date-time.
            cell.dateTime = !cell.text && xml.attributes().value(QLatin1String("s")).toInt() > 0;
        } else if (xml.isStartElement() && (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t"))) {
            cell.value = xml.readElementText();
            if (cell.dateTime) cell.value = DateTimeText(cell.value);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
            cells[at] = cell;
        }
    }
    return cells;
}

// The first rows of the sheet as a grid with column letters and row numbers.
QImage SheetPicture(const std::map<std::pair<int, int>, Cell>& cells, int rows)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFontMetrics fm(font);
    const int h = fm.height() + 8, head = fm.horizontalAdvance(QStringLiteral("000")) + 12;
    const int colA = fm.horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")) + 16;
    const int colB = fm.horizontalAdvance(QStringLiteral("000000.00")) + 16;
    QImage image(head + colA + colB + 1, h * (rows + 1) + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    const int xs[] = {head, head + colA, head + colA + colB};
    p.fillRect(0, 0, image.width(), h, QColor(0xee, 0xee, 0xee));
    p.fillRect(0, 0, head, image.height(), QColor(0xee, 0xee, 0xee));
    p.setPen(QColor(0xbb, 0xbb, 0xbb));
    for (int r = 0; r <= rows + 1; ++r) p.drawLine(0, r * h, image.width(), r * h);
    for (int x : {0, xs[0], xs[1], xs[2]}) p.drawLine(x, 0, x, image.height());
    p.setPen(Qt::black);
    p.drawText(QRect(xs[0], 0, colA, h), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRect(xs[1], 0, colB, h), Qt::AlignCenter, QStringLiteral("B"));
    for (int r = 0; r < rows; ++r) {
        p.drawText(QRect(0, (r + 1) * h, head - 4, h), Qt::AlignRight | Qt::AlignVCenter, QString::number(r + 1));
        for (int c = 0; c < 2; ++c) {
            const auto it = cells.find({r, c});
            if (it == cells.end()) continue;
            const QRect box(xs[c] + 6, (r + 1) * h, (c ? colB : colA) - 12, h);
            p.drawText(box, (it->second.text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       it->second.text || it->second.dateTime ? it->second.value
                                                              : QString::number(it->second.value.toDouble(), 'g', 15));
        }
    }
    return image;
}

bool Save(QWidget& widget, const QString& path)
{
    widget.adjustSize();
    widget.show();
    QApplication::processEvents();
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: sonara4-export-print-shots OUTDIR WORKBOOK.xlsx\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool ok = SheetPicture(SheetCells(QString::fromLocal8Bit(argv[2])), 14).save(out + QStringLiteral("export_workbook_cells.png"));
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(out + QStringLiteral("export_workbook_cells.png")));

    using namespace sonara4;
    PrintTitleDialog title(nullptr, QStringLiteral("SL4420 - Report2    (Leq History)"));
    ok = Save(title, out + QStringLiteral("dialog_print_title.png")) && ok;
    PrintGraphSize custom;
    custom.type = PrintGraphType::Custom;
    custom.lengthText = "2800";
    custom.widthText = "1900";
    PrintGraphSizeDialog size(nullptr, custom);
    ok = Save(size, out + QStringLiteral("dialog_print_graph_size.png")) && ok;
    // A decay table of 75123 levels: three intervals, as a long history gives them.
    Report longTable;
    longTable.kind = ReportKind::Reverb;
    for (int i = 0; i < 75123; ++i) longTable.rows.push_back("60.0 dB");
    ExportIntervalDialog interval(nullptr, longTable);
    ok = Save(interval, out + QStringLiteral("dialog_export_interval.png")) && ok;
    ExportWaitBox wait(nullptr);
    ok = Save(wait, out + QStringLiteral("dialog_export_wait.png")) && ok;
    return ok ? 0 : 1;
}
