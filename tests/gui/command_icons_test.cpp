#include <QtGui/QIcon>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include "gui/app_resources.h"
#include "gui/command_icons.h"
#include "gui/drawn_icons.h"

namespace sonara4 {
namespace {

QImage Pixels(const QIcon& icon, int size, QIcon::Mode mode)
{
    return icon.pixmap(QSize(size, size), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icons drawn at build time look exactly as their SVGs drawn now, in every look the
// toolbar shows, at the drawn size and (from the SVG) at any other.
TEST(CommandIcons, DrawnIconsMatchTheirSvgsInEveryModeAndSize)
{
    InitAppResources();
    ASSERT_FALSE(DrawnIcons().empty());
    for (const DrawnIcon& drawn : DrawnIcons()) {
        SCOPED_TRACE(drawn.name);
        const QIcon icon = CommandIcon(drawn.name);
        const QIcon svg(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(drawn.name)));
        for (int size : {kDrawnIconSize, 2 * kDrawnIconSize, 16})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                SCOPED_TRACE(size);
                const QImage want = Pixels(svg, size, mode);
                ASSERT_EQ(want.size(), QSize(size, size));
                EXPECT_EQ(Pixels(icon, size, mode), want);
            }
    }
    EXPECT_TRUE(CommandIcon("").isNull());
}

}  // namespace
}  // namespace sonara4
