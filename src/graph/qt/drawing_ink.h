#pragma once

#include <QtGui/QColor>

#include "graph/graph_props.h"

class QPalette;

namespace sonara4 {

// The colours the graph and chart painters put around the instrument's data: backgrounds,
// frame and ruler lines, grid, texts. Paper colours (white, black, light grey) are what
// printed pages, clipboard pictures and the CLI's pictures always use. On the screen a widget
// takes its colours from its palette when the palette is dark, so that a dark window shows a
// dark graph; with a light palette the screen keeps the paper colours.
struct DrawingInk {
    QColor plotPaper;      // plot area, legend strip, chart background and frame
    QColor rulerPaper;     // the rulers' background
    QColor ink;            // frame and ruler lines, ruler, legend and chart texts
    QColor grid;           // the plot's dotted grid, the chart's grid lines
    QColor etchHighlight;  // the row at the middle of an etched chart grid line
    QColor etchShadow;     // the row under an etched chart grid line
    bool dark = false;     // the plot paper is dark: unchosen series colours may be lightened

    // The colour a series is drawn in. The user's chosen colours and the instrument's own
    // colours stay as they are, except that on a dark paper a colour the user has not chosen
    // and that would hardly stand out (less than 3:1 contrast, a dark blue or black line) is
    // mixed with white, in tenths, until it does (blue (0, 0, 255) on (35, 35, 35) becomes
    // (102, 102, 255)).
    QColor Series(GraphColor color, bool chosenByUser = false) const;
};

// Today's white-paper colours: printing, clipboard, the CLI's pictures, a light screen.
const DrawingInk& PaperInk();

// The colours a widget with that palette draws with on the screen: the paper colours when
// the palette's base is light, otherwise its base, window, text and a grid between text and base.
DrawingInk ScreenInk(const QPalette& palette);

// WCAG contrast ratio of two colours (1 .. 21).
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace sonara4
