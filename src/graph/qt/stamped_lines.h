#pragma once

#include <QtGui/QImage>

class QPainter;

namespace sonara4 {

// Draws many lines of a few lengths with the painter's pen, as QPainter::drawLine would.
// A dotted or dashed cosmetic pen costs the raster engine many times a solid one (every dash
// is rasterised on its own); on a raster device with no scaling, no antialiasing and plain
// source-over drawing, each line length is therefore drawn once by Qt into a small
// transparent picture (kept for later repaints) and that picture is stamped at every place
// (the device and the clip cut it as they cut the line): the same pixels at a fraction of
// the cost. Anywhere else (PDF, printer, a scaled painter) the line is drawn as it is.
class StampedLines {
public:
    explicit StampedLines(QPainter& painter);
    void Draw(int x1, int y1, int x2, int y2);

private:
    const QImage& Stamp(int dx, int dy);

    QPainter& m_painter;
    bool m_bRaster = false;
};

}  // namespace sonara4
