#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/session_document.h"
#include "app/session_state.h"
#include "data/report.h"
#include "report_graph/report_graph_choice.h"
#include "data/report_kind.h"

class QImage;
class QTableView;
class QTreeView;

namespace sonara4 {

class CGraphWnd;
class ChartWindow;
class GraphWindow;
class ReportTableModel;
class CSplashScreenDlg;

// The report list: tells the view about every mouse click and Enter/Space key, after the
// selection has followed it, with whether Ctrl was held for that click or key.
class ReportListWidget : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
signals:
    void clicked(bool ctrlHeld);
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The main window's form view, in both builds: the report list, the report table of the
// report shown and its header list (parameters), and in graph mode the graph window or
// the bar chart in the table's place. It shows what the session document holds and
// follows its changes; a report chosen in the list is asked of the document. The table
// reads the report's rows on demand. It owns the display mode: whether the table or the
// graph is shown.
class CReportView : public QWidget, public IDocumentObserver {
    Q_OBJECT
public:
    CReportView(SessionState& session, MainFrameState& frame, SessionDocument& document,
                QWidget* parent = nullptr);
    ~CReportView() override;

    void OnDocumentChanged(unsigned changes) override;

    // Sets up the controls, shows the splash picture and the table.
    void OnInitialUpdate();
    // Shows the table, the graph window or the bar chart by the display mode and the
    // report's kind; a graph or chart is built again first when the document changed the
    // report shown, or the limits changed, since it was last built.
    void OnUpdate();

    // The display mode: 0 the table is shown, 1 the graph or bar chart of the report
    // shown. The table and graph commands set it (OnUpdate then shows it); another session
    // and a report chosen in the list go back to the table.
    int DisplayMode() const { return m_nDisplayMode; }
    void SetDisplayMode(int mode) { m_nDisplayMode = mode; }
    // The limits, or whether they are shown, changed: the graph is built again with its
    // limit lines when it is next shown.
    void LimitsChanged() { m_bGraphsFed = false; }

    // The graph window and its model (null while none exists), and the bar chart.
    GraphWindow* GraphWnd() const { return m_pGraphWnd; }
    CGraphWnd* GraphModel() const { return m_pGraphModel.get(); }
    ChartWindow* Chart() const { return m_pChart; }
    // What graph mode shows for the report shown.
    ReportGraphStyle CurrentGraphStyle() const;
    // The time axis the graph is shown on (the last chosen one while there is no graph).
    TimeAxis ShownTimeAxis() const;
    // The picture Copy to Clipboard takes in graph mode: the graph window with its rulers,
    // or the bar chart at its copy scale; a null image when neither is shown.
    QImage GraphPicture() const;
    // Closes the graph window and empties the chart (Close, Clear, a new download).
    void DestroyGraph();

    // The table rows' texts or images changed (limits): repaint them.
    void RefreshTable();

    // Selected rows of the report list, in increasing order.
    std::vector<int> SelectedReportRows() const;
    // The section rows' texts ("Section: 2", ...) of the reports with a selected row, in order.
    std::vector<std::string> SelectedReportRowTexts() const;
    int SelectedReportCount() const { return static_cast<int>(SelectedReportRowTexts().size()); }
    // The last click chose reports rather than showing one: it was made with Ctrl held or
    // left several reports selected. Save as then offers to save only those, also when
    // there is one. A plain click or a new report list ends it.
    bool ReportsChosen() const { return m_bReportsChosen; }

    // The report table as clipboard text.
    std::string TableText() const;

    void SetGraphFollowsResize(bool follow) { m_bGraphFollowsResize = follow; }

    ReportListWidget* ReportList() const { return m_pReportList; }
    QTreeWidget* HeaderList() const { return m_pHeaderList; }
    QTableView* ReportTable() const { return m_pTable; }
    ReportTableModel* TableModel() const { return m_pTableModel; }

signals:
    // A new graph window was built for the report shown.
    void graphBuilt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct LayoutRule {
        QWidget* control;
        int horizontal;
        int vertical;
        QRect original;
    };

    // The report list: three rows per report.
    void SetReportList(const std::vector<std::string>& rows);
    // A new list shows the report loaded with it: its row is selected and the list takes
    // the focus, so that the arrow keys go on from there.
    void SelectShownReport();
    // The document's report: header list, table columns and rows, column widths.
    void ShowReport();
    // The table takes the rows of a long report it was not shown with at first.
    void TakeRowsToCome();
    void OnReportListClick(bool ctrlHeld);
    void SelectRows(const std::vector<int>& rows);
    void ApplyLayoutRules();
    void ApplyColumnWidths(bool onResize);
    ReportKind CurrentKind() const;
    void FitColumns(QAbstractItemView& view, const std::vector<int>& kindWidths);
    // Builds a new graph window for the report shown (history or reverberation).
    void BuildGraph(ReportGraphStyle style);
    void FeedChart(ReportGraphStyle style);
    // The graph window and the chart take the table's place.
    void PlaceGraphs();

    SessionState& m_session;
    MainFrameState& m_frame;
    SessionDocument& m_document;

    ReportListWidget* m_pReportList;
    QTableView* m_pTable;
    QTreeWidget* m_pHeaderList;
    ReportTableModel* m_pTableModel;
    QPointer<CSplashScreenDlg> m_pSplash;
    bool m_bSplashPending = false;  // shown after the first paint
    std::unique_ptr<CGraphWnd> m_pGraphModel;
    GraphWindow* m_pGraphWnd = nullptr;
    ChartWindow* m_pChart = nullptr;

    std::vector<LayoutRule> m_layoutRules;
    QSize m_layoutReference;
    bool m_bNotInitialised = true;
    bool m_bGraphFollowsResize = false;
    bool m_bReportsChosen = false;
    int m_nDisplayMode = 0;
    // The graph window or the chart was built from the report shown and the limits as they
    // are: cleared whenever the document tells of a changed report.
    bool m_bGraphsFed = false;
    // The time axis the user last chose in the graph's property sheet; each rebuilt line
    // graph starts on it.
    TimeAxis m_timeAxis = TimeAxis::Clock;
};

}  // namespace sonara4
