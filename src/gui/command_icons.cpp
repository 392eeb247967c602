/*
 * Looks up a command's icon by name, preferring the pixels built into the program and falling back
 * to the SVG resource.
 */
#include "gui/command_icons.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cstring>

#include "gui/drawn_icon_engine.h"
#include "gui/drawn_icons.h"

namespace sonara4 {

QIcon CommandIcon(const std::string& name)
{
    if (name.empty()) return {};
    const QString svgPath = QStringLiteral(":/icons/%1.svg").arg(QString::fromStdString(name));
    for (const DrawnIcon& icon : DrawnIcons()) {
        if (std::strcmp(icon.name, name.c_str()) != 0) continue;
        // The image only wraps the pixel array, which must outlive it.
        const QImage image(reinterpret_cast<const uchar*>(icon.pixels), kDrawnIconSize, kDrawnIconSize,
                           QImage::Format_ARGB32_Premultiplied);
        // QIcon takes ownership of the engine.
        return QIcon(new DrawnIconEngine(QPixmap::fromImage(image), svgPath));
    }
    return QIcon(svgPath);
}

}  // namespace sonara4
