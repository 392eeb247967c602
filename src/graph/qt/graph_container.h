#pragma once

#include <QtWidgets/QWidget>

namespace sonara4 {

class CGraphWnd;
class CGraphPanel;
class FHRuler;
class FVRuler;

// Lays out the two rulers and the plot area: the vertical ruler down the left edge, the
// horizontal ruler across the top, the plot in the rest. The rulers overlap in the top-left
// corner. Their thickness is physical (1/6 inch), so it follows the screen's pixels per inch.
class CGraphContainer : public QWidget {
public:
    CGraphContainer(CGraphWnd& graphs, QWidget* parent = nullptr);
    CGraphPanel* Panel() const { return m_pPanel; }
    FHRuler* HRuler() const { return m_pHRuler; }
    FVRuler* VRuler() const { return m_pVRuler; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FVRuler* m_pVRuler;
    FHRuler* m_pHRuler;
    CGraphPanel* m_pPanel;
};

}  // namespace sonara4
