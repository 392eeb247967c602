#include "gui/program_style.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "gui/dark_theme.h"

namespace sonara4 {
namespace {

// The pixels of the arrow a style gives a horizontal bar's extension button.
QImage HorizontalArrow(const QStyle* style)
{
    return style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
}

int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
    return inked;
}

TEST(ProgramStyleTest, ItsArrowsShowInABarTooNarrowAndItDrawsAsTheStyleItWrapsInEveryTheme)
{
    const QString desktop = DrawingStyleName(QApplication::style());
    ASSERT_TRUE(UseProgramStyle(desktop));
    const auto* program = qobject_cast<const ProgramStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(DrawingStyleName(program), desktop);

    // The program draws its own arrows, not the wrapped style's (read from PNG files).
    const QImage arrow = HorizontalArrow(program);
    EXPECT_GT(InkedPixels(arrow), 10);
    EXPECT_NE(arrow, HorizontalArrow(program->baseStyle()));
    {
        QMainWindow window;
        QToolBar* bar = window.addToolBar(QStringLiteral("bar"));
        for (int i = 0; i < 30; ++i) bar->addAction(QStringLiteral("Command %1").arg(i));
        window.resize(300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        ASSERT_NE(extension, nullptr);
        EXPECT_TRUE(extension->isVisible());
        EXPECT_GT(InkedPixels(extension->icon().pixmap(16, 16).toImage()), 10);
    }

    // The dark theme keeps the arrows; the light one returns to the style the program started in.
    ApplyDarkTheme(true);
    EXPECT_NE(qobject_cast<const ProgramStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(DrawingStyleName(QApplication::style()).toLower(), QStringLiteral("fusion"));
    ApplyDarkTheme(false);
    EXPECT_EQ(DrawingStyleName(QApplication::style()), desktop);

    // A style that does not exist changes nothing.
    EXPECT_FALSE(UseProgramStyle(QStringLiteral("no-such-style")));
    EXPECT_EQ(DrawingStyleName(QApplication::style()), desktop);
    QApplication::setStyle(QStyleFactory::create(desktop));
}

}  // namespace
}  // namespace sonara4
