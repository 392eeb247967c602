#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

#include "graph/graph_notify.h"
#include "graph/linear_scale.h"
#include "graph/qt/graph_base_class.h"

namespace sonara4 {

class CGraphWnd;
class FHRuler;
class FVRuler;

// The plot area: paints the graphs of its CGraphWnd from a back buffer and forwards the
// user's mouse and keys to the view rules (pan, band zoom, fit). It listens to the graph
// notifications: a point added at either end of a visible graph draws only its segment and
// mark into the buffer and repaints only that rectangle; other changes render the buffer
// again; repainting an uncovered window only copies the buffer.
//
// A band across the whole height marks a period of the x axis: shaded, or hatched for an
// excluded one. With a period chooser set (a history whose periods are analysed), drag with
// Shift chooses the period and drag with Ctrl pans.
//
// Mouse: drag with Shift (or Ctrl) pans; drag opens a zoom band; inside a shown band drag moves it and
// its corners resize it; double click (or "+") applies it; a click outside removes it.
// Keys: Esc cancels the band, + zooms in (the band, or x2 about the centre), - zooms out
// ("Zoom -": fit the page), Home fits the page, arrows pan by a tenth of the view.
// A period drawn across the plot, in x values of the graph.
struct PeriodBand {
    double xFrom = 0.0;
    double xTo = 0.0;
    bool hatched = false;  // an excluded period
};

class CGraphPanel : public QWidget, public CGraphBaseClass, public IGraphObserver {
public:
    // Told the x values of a period chosen by Shift+drag at every move (done false) and on
    // release (done true).
    using PeriodChooser = std::function<void(double xFrom, double xTo, bool done)>;

    CGraphPanel(CGraphWnd& graphs, FVRuler* vRuler, FHRuler* hRuler, QWidget* parent = nullptr);
    ~CGraphPanel() override;

    // Renders the whole plot into the back buffer and repaints.
    void Refresh();
    void ToggleFlags(int bits, bool redraw);
    void ApplyZoom();
    void Fit(int mode);
    // Removes the zoom rectangle (and a band being drawn), as Esc does.
    void CancelZoomRect();

    LinearScale XScale() const;
    LinearScale YScale() const;

    void SetPeriodChooser(PeriodChooser chooser) { m_choosePeriod = std::move(chooser); }
    // The periods drawn over the graphs, the chosen one and the excluded ones.
    void SetPeriodBands(std::vector<PeriodBand> bands);
    const std::vector<PeriodBand>& PeriodBands() const { return m_periodBands; }

    // For tests and the benchmark.
    const QImage& BackBuffer() const { return m_backBuffer; }
    bool IsBufferValid() const { return m_bValid; }
    int RenderCount() const { return m_nRenderCount; }
    bool IsZoomRectActive() const { return m_bZoomRectActive; }
    bool IsBanding() const { return m_bBanding; }
    bool IsPanning() const { return m_bPanning; }
    QRect TrackerRect() const;
    const std::string& ToolTipText() const { return m_strToolTip; }

    // CGraphBaseClass
    void AddMenuItems(QMenu& menu) override;
    bool OnMenuCommand(int command) override;
    // IGraphObserver
    void OnGraphNotify(const GraphNotify& notify) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Band {
        int left = 10, top = 10, right = 50, bottom = 50;
    };
    enum class Track { None, Move, Resize };

    void CreateBackBuffer();
    void DrawPointAdded(const GraphNotify& notify);
    void UpdateRulers(bool redraw);
    void UpdateRulerTitle(int axis, bool redraw);
    void UpdateToolTip(const QPoint& pos, const QPoint& globalPos);
    void PanBy(const QPoint& from, const QPoint& to);
    void SetBand(const QPoint& a, const QPoint& b);
    void UpdateBandArea(const Band& before);
    void CancelBand();
    void ZoomIn();
    void ZoomOut();
    int MarkHalfSize() const;
    void PaintPeriodBands(QPainter& painter) const;
    void TellPeriod(int x, bool done);

    CGraphWnd& m_graphs;
    FVRuler* m_pVRuler;
    FHRuler* m_pHRuler;
    QImage m_backBuffer;
    bool m_bValid = false;
    int m_nRenderCount = 0;

    Band m_tracker;
    bool m_bZoomRectActive = false;
    bool m_bBanding = false;
    QPoint m_bandStart, m_bandEnd;
    bool m_bPanning = false;
    QPoint m_panPrevious, m_panCurrent;
    Track m_track = Track::None;
    QPoint m_trackStart;
    Band m_trackOriginal;
    bool m_bTrackChanged = false;
    int m_nMoveCounter = 0;
    std::string m_strToolTip;
    PeriodChooser m_choosePeriod;
    bool m_bChoosingPeriod = false;
    int m_periodStartX = 0;
    std::vector<PeriodBand> m_periodBands;
};

}  // namespace sonara4
