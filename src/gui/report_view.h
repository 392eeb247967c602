#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "app/session_document.h"
#include "app/session_state.h"
#include "data/report.h"
#include "ui/report_kind.h"

class QTableView;
class QTreeView;

namespace sonara4 {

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

// The main window's form: the report list, the report table of the report shown and its
// header list (parameters). It shows what the session document holds and follows its
// changes; a report chosen in the list is asked of the document. The table reads the
// report's rows on demand.
class CSonara4_NView : public QWidget, public IDocumentObserver {
    Q_OBJECT
public:
    CSonara4_NView(SessionState& session, MainFrameState& frame, SessionDocument& document,
                   QWidget* parent = nullptr);
    ~CSonara4_NView() override;

    void OnDocumentChanged(unsigned changes) override;

    // Sets up the controls, shows the splash picture and the table.
    void OnInitialUpdate();
    // Shows the table or the graph by the display mode.
    void OnUpdate();

    // The table rows' texts or images changed (limits): repaint them.
    void RefreshTable();

    // Selected rows of the report list, in increasing order, and their texts.
    std::vector<int> SelectedReportRows() const;
    std::vector<std::string> SelectedReportRowTexts() const;

    // The report table as clipboard text.
    std::string TableText() const;

    void SetGraphFollowsResize(bool follow) { m_bGraphFollowsResize = follow; }

    ReportListWidget* ReportList() const { return m_reportList; }
    QTreeWidget* HeaderList() const { return m_headerList; }
    QTableView* ReportTable() const { return m_table; }
    ReportTableModel* TableModel() const { return m_model; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct LayoutRule {
        QWidget* control;
        int horizontal;
        int vertical;
        QRect original;
    };

    // The report list: three rows per report.
    void SetReportList(const std::vector<std::string>& rows);
    // The document's report: header list, table columns and rows, column widths.
    void ShowReport();
    void OnReportListClick(bool ctrlHeld);
    void SelectRows(const std::vector<int>& rows);
    void ApplyLayoutRules();
    void ApplyColumnWidths(bool onResize);
    void FitColumns(QAbstractItemView& view, const std::vector<int>& kindWidths);
    ReportKind CurrentKind() const;

    SessionState& m_session;
    MainFrameState& m_frame;
    SessionDocument& m_document;

    ReportListWidget* m_reportList;
    QTableView* m_table;
    QTreeWidget* m_headerList;
    ReportTableModel* m_model;
    QPointer<CSplashScreenDlg> m_splash;

    std::vector<LayoutRule> m_layoutRules;
    QSize m_layoutReference;
    bool m_bNotInitialised = true;
    bool m_bGraphFollowsResize = false;
};

}  // namespace sonara4
