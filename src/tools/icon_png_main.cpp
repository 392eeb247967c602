// sonara4-icon-png SVG SIZE OUT.png: draws the program's SVG icon as a square PNG of SIZE
// pixels, for the hicolor theme's fixed sizes (the package installs them beside the SVG).
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: sonara4-icon-png SVG SIZE OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "sonara4-icon-png: SIZE must be from 16 to 1024\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "sonara4-icon-png: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "sonara4-icon-png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
