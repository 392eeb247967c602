#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace sonara4 {

// The strip across the top of every installer page: the program's picture and its name.
QLabel* MakeBanner(QWidget* parent);

// A drawing of the instrument's rear panel with the revision label, for the revision page.
QPixmap RearPanelPicture();

// The program's picture at a size (from the resources).
QPixmap ProgramPicture(int size);

}  // namespace sonara4
