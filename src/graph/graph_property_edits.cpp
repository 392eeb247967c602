/*
 * Carries property sheet edits to and from a CGraphWnd: page data is read from the window, changed
 * on its own and written back by Apply. The graphs page finds its way back through the slot number
 * kept in each copy, so a slot that is empty by then is skipped.
 */
#include "graph/graph_property_edits.h"

#include "graph/graph_wnd.h"

namespace sonara4 {

AxisPageData AxisPageData::From(const CGraphWnd& graphs)
{
    const GraphAxisFormat& x = graphs.GetAxisFormat(1);
    const GraphAxisFormat& y = graphs.GetAxisFormat(0);
    return {{x.m_strTitle, x.m_strUnit, x.m_nPrecision},
            {y.m_strTitle, y.m_strUnit, y.m_nPrecision},
            graphs.XAxisChoices(),
            graphs.CurrentXAxisChoice()};
}

void AxisPageData::Apply(CGraphWnd& graphs) const
{
    if (!xAxisChoices.empty() && xAxisChoice != graphs.CurrentXAxisChoice())
        graphs.ChooseXAxis(xAxisChoice);
    else
        graphs.SetAxisFormat(x.title, x.unit, x.precision, 1, false);
    graphs.SetAxisFormat(y.title, y.unit, y.precision, 0, false);
}

GraphsPageData::GraphsPageData(const CGraphWnd& graphs)
{
    int slot = -1;
    for (const CGraphProps* g = graphs.GetFirstGraph(slot); g != nullptr; g = graphs.GetNextGraph(slot)) {
        auto copy = std::make_unique<CGraphProps>(*g);
        // The slot must be stored here: a graph made by AddGraph carries -1, which GetGraph would
        // turn into null in Apply.
        copy->m_nGraphIndex = slot;
        m_copies.push_back(std::move(copy));
    }
    if (!m_copies.empty()) m_selected = 0;
}

// An index outside 0..Count()-1 clears the selection, which turns the edits off.
void GraphsPageData::Select(int index) { m_selected = index >= 0 && index < Count() ? index : -1; }

CGraphProps* GraphsPageData::SelectedCopy()
{
    return m_selected >= 0 ? m_copies[static_cast<std::size_t>(m_selected)].get() : nullptr;
}

void GraphsPageData::SetColor(GraphColor color)
{
    if (CGraphProps* copy = SelectedCopy()) {
        copy->SetColor(color);
        copy->m_bColorChosen = true;
    }
}

void GraphsPageData::SetTitle(const std::string& title)
{
    if (CGraphProps* copy = SelectedCopy()) copy->m_strTitle = title;
}

void GraphsPageData::ToggleVisible()
{
    if (CGraphProps* copy = SelectedCopy()) copy->m_bVisible = !copy->m_bVisible;
}

void GraphsPageData::ShowAll()
{
    if (m_selected < 0) return;
    for (auto& copy : m_copies) copy->m_bVisible = true;
}

std::string GraphsPageData::VisibilityButtonText() const
{
    // The selection is tested first because Copy indexes without a bounds check; with nothing
    // selected the text is "Hide".
    return m_selected >= 0 && !Copy(m_selected).m_bVisible ? "Show" : "Hide";
}

void GraphsPageData::Apply(CGraphWnd& graphs) const
{
    for (const auto& copy : m_copies)
        if (CGraphProps* graph = graphs.GetGraph(copy->m_nGraphIndex)) graph->CopyProperties(*copy);
}

}  // namespace sonara4
