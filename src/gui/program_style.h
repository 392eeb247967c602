#pragma once

#include <QtWidgets/QProxyStyle>

namespace sonara4 {

// The style the program's widgets are drawn in: the desktop's (or the dark theme's Fusion),
// with the extension arrows of the tool bar and the menu bar drawn by the program. Qt reads
// its own arrows from PNG files, and the first PNG file a process reads makes Qt load every
// image plugin it has, to ask each whether it reads PNG: milliseconds that the main window's
// first paint would wait for, for buttons that show only when a bar is too narrow.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Draws as `base`, which it owns.
    explicit ProgramStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes the application draw in the style named `name` (a QStyleFactory key), with the
// program's extension arrows; returns false, changing nothing, when there is no such style.
bool UseProgramStyle(const QString& name);

// The QStyleFactory key of the style that `style` draws in: a ProgramStyle's base style's.
QString DrawingStyleName(const QStyle* style);

}  // namespace sonara4
