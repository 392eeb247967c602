#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graph/graph_props.h"

namespace sonara4 {

class CGraphWnd;

// What the Axis page edits: title, unit and precision of the x axis (axis 1) and y axis
// (axis 0), and which of the model's x axes is shown when it offers several ("Time axis").
struct AxisPageData {
    struct Axis {
        std::string title, unit;
        int precision = 3;
    };
    Axis x, y;
    std::vector<std::string> xAxisChoices;  // empty: the model offers no other x axis
    int xAxisChoice = -1;

    static AxisPageData From(const CGraphWnd& graphs);
    // Whole numbers 0..10 only.
    static bool ValidPrecision(int precision) { return precision >= 0 && precision <= 10; }
    // x first, then y, both without redraw (the sheet redraws everything once it closes).
    // Another x axis choice shows the model on that axis instead of the x edits, as the new
    // axis brings its own title, unit and precision.
    void Apply(CGraphWnd& graphs) const;
};

// What the Graphs page edits: copies of the graphs' properties (one per graph, in slot
// order, each knowing its slot) and the selected copy. Nothing reaches the graph window until
// Apply: Cancel simply drops the copies.
class GraphsPageData {
public:
    explicit GraphsPageData(const CGraphWnd& graphs);

    int Count() const { return static_cast<int>(m_copies.size()); }
    const CGraphProps& Copy(int index) const { return *m_copies[static_cast<std::size_t>(index)]; }
    int Selected() const { return m_selected; }
    void Select(int index);

    // Every edit does nothing while no copy is selected.
    void SetColor(GraphColor color);
    void SetTitle(const std::string& title);
    void ToggleVisible();
    void ShowAll();
    // "Hide" while the selected copy is visible, "Show" while it is hidden.
    std::string VisibilityButtonText() const;

    // CopyProperties of each copy onto the graph in its slot.
    void Apply(CGraphWnd& graphs) const;

private:
    CGraphProps* SelectedCopy();
    std::vector<std::unique_ptr<CGraphProps>> m_copies;
    int m_selected = -1;
};

}  // namespace sonara4
