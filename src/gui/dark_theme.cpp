/*
 * Switches the whole application between a dark Fusion look and the style it started with. The
 * starting style's name is read once and kept for the life of the program, so it has to be
 * captured before the first switch; ApplyDarkTheme does this ahead of any change.
 */
#include "gui/dark_theme.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include "gui/program_style.h"

namespace sonara4 {

namespace {

// The style the program started with, kept the first time the theme changes.
const QString& StartingStyle()
{
    // Initialised on the first call only; later calls return the same name whatever style is then
    // in use.
    static const QString name = DrawingStyleName(QApplication::style());
    return name;
}

}  // namespace

QPalette DarkPalette()
{
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(128, 128, 128);
    const QColor highlight(42, 130, 218);
    // Built from the window colour, so roles not set below still get colours derived from it.
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 90, 90));
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(44, 44, 44));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(15, 15, 15));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(110, 170, 240));
    p.setColor(QPalette::LinkVisited, QColor(170, 140, 230));
    // setColor without a group writes all groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 70));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, disabled);
    return p;
}

void ApplyDarkTheme(bool dark)
{
    // Fetched even when going dark: a first call after the switch would record Fusion as the
    // starting style.
    const QString& startingStyle = StartingStyle();
    if (dark) {
        UseProgramStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(DarkPalette());
        return;
    }
    // Skipped when the starting style is already active, for example when the program started in
    // Fusion; then only the palette changes.
    if (DrawingStyleName(QApplication::style()) != startingStyle) UseProgramStyle(startingStyle);
    // A palette that sets no colour: the program follows the desktop's palette again.
    QApplication::setPalette(QPalette());
}

}  // namespace sonara4
