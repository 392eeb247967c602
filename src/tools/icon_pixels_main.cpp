// sonara4-icon-pixels SIZE OUT.cpp SVG...: draws each SVG icon as a square of SIZE pixels and
// writes them as C++ arrays of premultiplied ARGB pixels (the table of gui/drawn_icons.h),
// so that the toolbar shows its icons at start-up without reading or drawing an SVG.
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <cstdio>

// Arrays and table rows are gathered in memory for every icon first, and the output file is opened
// only after the last one, so an icon that cannot be drawn leaves an existing output file
// untouched.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: sonara4-icon-pixels SIZE OUT.cpp SVG...\n");
        return 2;
    }
    // Must come before the QGuiApplication is built, since its constructor picks the platform;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = QString::fromLocal8Bit(argv[1]).toInt();
    // Text that is not a number becomes 0 in toInt and is refused here too.
    if (size < 8 || size > 256) {
        std::fprintf(stderr, "sonara4-icon-pixels: SIZE must be from 8 to 256\n");
        return 2;
    }
    QByteArray arrays, table;
    for (int i = 3; i < argc; ++i) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        // A failed read gives a null image, which stays null when converted, so one check after
        // this covers both steps. Premultiplied means colour scaled by alpha: 0x80ff0000 becomes
        // 0x80800000.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "sonara4-icon-pixels: %s: %s\n", argv[i], qPrintable(reader.errorString()));
            return 1;
        }
        // The base name becomes part of a C++ identifier, so it must hold only identifier
        // characters and differ between icons: open.svg gives k_open.
        const QByteArray name = QFileInfo(svg).completeBaseName().toUtf8();
        arrays += "const std::uint32_t k_" + name + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            arrays += "\n   ";
            // Hex digits come without leading zeros, so a clear pixel is 0x0u.
            for (int x = 0; x < size; ++x) arrays += " 0x" + QByteArray::number(line[x], 16) + "u,";
        }
        arrays += "\n};\n";
        table += "    {\"" + name + "\", k_" + name + "},\n";
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "sonara4-icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write("// Drawn by sonara4-icon-pixels from the SVG icons when the program is built.\n"
              "#include \"gui/drawn_icons.h\"\n\nnamespace sonara4 {\nnamespace {\n\n" + arrays +
              "\nconst DrawnIcon kIcons[] = {\n" + table + "};\n\n}  // namespace\n\n"
              "const int kDrawnIconSize = " + QByteArray::number(size) + ";\n\n"
              "std::span<const DrawnIcon> DrawnIcons()\n{\n    return kIcons;\n}\n\n}  // namespace sonara4\n");
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
