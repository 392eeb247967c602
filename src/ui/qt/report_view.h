#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/session_state.h"
#include "data/report.h"
#include "ui/report_kind.h"

class QTableView;
class QTreeView;

namespace sonara4 {

class ReportTableModel;
class CSplashScreenDlg;

// The report list: tells the view about every mouse click and Enter/Space key, after the
// selection has followed it.
class ReportListWidget : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The main window's form: the report list, the report table of the report shown and its
// header list (parameters). The table reads the report's rows on demand.
class CSonara4_NView : public QWidget {
    Q_OBJECT
public:
    // report is the report shown (the main window's m_reportRows and header list); the
    // loader loads report (section) n into it when the user chooses another report.
    CSonara4_NView(SessionState& session, MainFrameState& frame, Report& report, QWidget* parent = nullptr);
    ~CSonara4_NView() override;

    void SetReportLoader(std::function<void(int section)> loader) { m_loadReport = std::move(loader); }

    // Sets up the controls, shows the splash picture and the table.
    void OnInitialUpdate();
    // Shows the table or the graph by the display mode.
    void OnUpdate();

    // The report list: three rows per report.
    void SetReportList(const std::vector<std::string>& rows);
    // The report now in the report: header list, table columns and rows, column widths.
    void ShowReport();
    // The table rows' texts or images changed (limits): repaint them.
    void RefreshTable();
    // Deletes every row and column of the report table.
    void ClearReportTable();
    // Deletes the rows of the report table, the header list and the report list.
    void ClearAll();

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

    void OnReportListClick();
    void SelectRows(const std::vector<int>& rows);
    void ApplyLayoutRules();
    void ApplyColumnWidths(bool onResize);
    ReportKind CurrentKind() const;

    SessionState& m_session;
    MainFrameState& m_frame;
    Report& m_report;
    std::function<void(int)> m_loadReport;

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
