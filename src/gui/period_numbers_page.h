#pragma once

#include <QtCore/QRect>

#include <string>

class QPainter;

namespace sonara4 {

// A printed page of the period's numbers: a title, then the tab-separated lines of the
// period panel (PeriodAnalysis::NumbersText) as columns, in the painter's device units.
void PaintPeriodNumbersPage(QPainter& painter, const QRect& area, const std::string& title,
                            const std::string& tabText);

}  // namespace sonara4
