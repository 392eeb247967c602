#pragma once

#include <QtWidgets/QWidget>

#include <string>

#include "graph/ruler_layout.h"
#include "graph/x_axis_labels.h"

namespace sonara4 {

// A ruler beside the plot: the value range it shows, its caption (the unit) and its tooltip
// (the axis title, a comma and a blank, the unit). The drawing is the painter's
// (PaintHorizontalRuler / PaintVerticalRuler), so a printed ruler is the same as this one.
class FRuler : public QWidget {
public:
    explicit FRuler(QWidget* parent = nullptr);
    void SetRange(double from, double to, bool redraw);
    void SetTitle(const std::string& caption, const std::string& tipText);
    double RangeFrom() const { return m_fRangeFrom; }
    double RangeTo() const { return m_fRangeTo; }
    const std::string& Caption() const { return m_strCaption; }
    const std::string& TipText() const { return m_strTipText; }
    // Thickness in pixels for this widget's device (1/6 inch).
    int GetThickness() const;
    // What the last paint drew (marks, and every text in its glyph box), in widget pixels.
    const RulerDrawing& LastDrawing() const { return m_lastDrawing; }

protected:
    RulerDrawing m_lastDrawing;
    double m_fRangeFrom = 1.0;
    double m_fRangeTo = 100.0;
    std::string m_strCaption;
    std::string m_strTipText;
};

// The x ruler along the top of the graph window.
class FHRuler : public FRuler {
public:
    explicit FHRuler(QWidget* parent = nullptr) : FRuler(parent) {}
    // How the ruler labels its ticks (the graph window model's XAxisLabels).
    void SetLabels(const XAxisLabels& labels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    XAxisLabels m_labels;
};

// The y ruler along the left of the graph window.
class FVRuler : public FRuler {
public:
    explicit FVRuler(QWidget* parent = nullptr) : FRuler(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sonara4
