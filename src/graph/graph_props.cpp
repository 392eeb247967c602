/*
 * Constructs graphs and copies their look apart from their points, so a light copy can be edited
 * while the graph keeps its data.
 */
#include "graph/graph_props.h"

#include <utility>

namespace sonara4 {

CGraphProps::CGraphProps(GraphColor color, std::string title, bool visible, bool ownPens, int graphIndex,
                         bool sorted, bool allowDuplicates)
    : CPointsCollection(sorted, allowDuplicates),
      m_bOwnPens(ownPens),
      m_color(color),
      m_strTitle(std::move(title)),
      m_bVisible(visible),
      m_nGraphIndex(graphIndex)
{
}

CGraphProps::CGraphProps(const CGraphProps& other)
    : CPointsCollection(true, false),
      m_bOwnPens(other.m_bOwnPens),
      m_color(other.m_color),
      m_bColorChosen(other.m_bColorChosen),
      m_strTitle(other.m_strTitle),
      m_bVisible(other.m_bVisible),
      m_nGraphIndex(other.m_nGraphIndex)
{
}

// This graph's points, its sorting and duplicate settings and m_drawnSegments stay untouched, so a
// copy with an empty store can be applied to a full graph.
void CGraphProps::CopyProperties(const CGraphProps& other)
{
    m_bOwnPens = other.m_bOwnPens;
    SetColor(other.m_color);
    m_bColorChosen = other.m_bColorChosen;
    m_strTitle = other.m_strTitle;
    m_bVisible = other.m_bVisible;
    m_nGraphIndex = other.m_nGraphIndex;
}

}  // namespace sonara4
