#include "gui/report_view.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/translatable_text.h"
#include "gui/after_next_paint.h"
#include "gui/item_view_layout.h"
#include "gui/list_images.h"
#include "gui/report_table_model.h"
#include "gui/table_content_width.h"
#include "gui/dialogs/splash_screen.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_window.h"
#include "report_graph/qt/chart_window.h"
#include "ui/column_fit.h"
#include "ui/report_column_widths.h"
#include "ui/report_selection.h"
#include "export/table_copy_text.h"

namespace sonara4 {

void ReportListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // The click's own modifiers tell a Ctrl+click, whatever key was pressed before it.
    if (event->button() == Qt::LeftButton) emit clicked(event->modifiers() & Qt::ControlModifier);
}

void ReportListWidget::keyPressEvent(QKeyEvent* event)
{
    // Choosing a report works from the keyboard too: Up and Down go to the previous or next
    // report (three rows each) and the report follows, as do Home, End and the page keys;
    // with Shift or Ctrl the keys extend the selection instead. Enter or Space take the
    // highlighted report.
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    const int count = topLevelItemCount();
    if (plain && count > 0 && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const QModelIndex current = currentIndex();
        const int report = current.isValid() ? current.row() / 3 : 0;
        const int last = (count - 1) / 3;
        const int next = std::clamp(report + (event->key() == Qt::Key_Down ? 1 : -1), 0, last);
        setCurrentItem(topLevelItem(next * 3));
        emit clicked(false);
        return;
    }
    QTreeWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (plain) emit clicked(false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked(event->modifiers() & Qt::ControlModifier);
        break;
    default:
        break;
    }
}

namespace {

// The form's size and its controls' places, in pixels (its dialog units at the usual
// 8-point dialog font: 1.5 pixels across, 1.625 down).
constexpr QSize kFormSize(538, 346);
constexpr QRect kReportListRect(3, 3, 170, 234);
constexpr QRect kTableRect(188, 3, 350, 234);
constexpr QRect kHeaderListRect(2, 268, 536, 78);

// The rows a table on the screen shows at first: more than any screen holds and more than a
// table whose cells are all measured for the column widths.
constexpr int kRowsShownFirst = 2 * kRowsMeasuredWhole;
constexpr int kAllRows = std::numeric_limits<int>::max();

// Space between the table and the header list below it, in pixels.
constexpr int kListGap = 6;

// Layout rule flags: how an edge follows the view's resize.
constexpr int kKeepStart = 2;
constexpr int kFollowEnd = 4;
constexpr int kKeepSize = 1;

int NewStart(int flags, int oldStart, int current, int delta, double scale)
{
    if (flags & kKeepStart) return oldStart;
    if ((flags & (kKeepSize | kFollowEnd)) == (kKeepSize | kFollowEnd)) return oldStart + delta;
    if (flags) return static_cast<int>(std::lround(oldStart * scale));
    return current;
}

int NewEnd(int flags, int oldEnd, int current, int newStart, int oldSize, int delta, double scale)
{
    if (flags & kFollowEnd) return oldEnd + delta;
    if (!flags) return current;
    if (flags & kKeepSize) return newStart + oldSize;
    return static_cast<int>(std::lround(oldEnd * scale));
}

QTreeWidget* MakeList(QWidget* list)
{
    auto* tree = static_cast<QTreeWidget*>(list);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionsMovable(false);
    return tree;
}

}  // namespace

CReportView::CReportView(SessionState& session, MainFrameState& frame, SessionDocument& document,
                         QWidget* parent)
    : QWidget(parent), m_session(session), m_frame(frame), m_document(document)
{
    setObjectName(QStringLiteral("reportView"));
    m_pReportList = new ReportListWidget(this);
    m_pReportList->setObjectName(QStringLiteral("reportList"));
    MakeList(m_pReportList);
    m_pReportList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pReportList->setGeometry(kReportListRect);

    // A table view lays out nothing per row (fixed row height), so a report of a million
    // rows is shown as fast as a short one; a tree view would build an item per row.
    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("reportTable"));
    m_pTable->setShowGrid(false);
    m_pTable->setWordWrap(false);
    m_pTable->setCornerButtonEnabled(false);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().height() + 4);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->horizontalHeader()->setStretchLastSection(false);
    m_pTable->setGeometry(kTableRect);
    m_pTableModel = new ReportTableModel(m_document, m_session, this);
    m_pTable->setModel(m_pTableModel);

    m_pHeaderList = new QTreeWidget(this);
    m_pHeaderList->setObjectName(QStringLiteral("headerList"));
    MakeList(m_pHeaderList);
    m_pHeaderList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pHeaderList->setGeometry(kHeaderListRect);

    // The bar chart of statistics and spectra, hidden until graph mode shows it.
    m_pChart = new ChartWindow(this);
    m_pChart->setObjectName(QStringLiteral("barChart"));
    m_pChart->setGeometry(kTableRect);
    m_pChart->hide();

    connect(m_pReportList, &ReportListWidget::clicked, this, &CReportView::OnReportListClick);
    m_document.AddObserver(this);
}

CReportView::~CReportView()
{
    m_document.RemoveObserver(this);
    DestroyGraph();
    if (m_pSplash) m_pSplash->deleteLater();
}

void CReportView::OnDocumentChanged(unsigned changes)
{
    // Another session (Open, Close, Clear, a download): the graph of the last one goes and
    // the table is shown again.
    if (changes & kSessionFileChanged) {
        DestroyGraph();
        m_nDisplayMode = 0;
        m_pTable->show();
    }
    if (changes & kReportListChanged) {
        SetReportList(m_document.ReportRows());
        SelectShownReport();
    }
    if (changes & kReportChanged) {
        m_bGraphsFed = false;
        ShowReport();
    }
}

void CReportView::OnInitialUpdate()
{
    if (!m_pSplash) {
        m_pSplash = new CSplashScreenDlg();
        m_pSplash->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Shown after the view's first paint (see paintEvent), so that drawing the splash
    // picture does not hold back the first paint of the main window.
    m_bSplashPending = true;

    // The controls sit at the form's places; from there they follow every resize.
    m_pReportList->setGeometry(kReportListRect);
    m_pTable->setGeometry(kTableRect);
    m_pHeaderList->setGeometry(kHeaderListRect);
    m_layoutReference = kFormSize;
    m_layoutRules = {
        {m_pTable, 6, 2, kTableRect},
        {m_pHeaderList, 6, 4, kHeaderListRect},
        {m_pReportList, 1, 2, kReportListRect},
    };

    m_pReportList->setHeaderLabels({tr("Report List")});
    m_pReportList->header()->resizeSection(0, 150);

    m_pHeaderList->setHeaderLabels({tr("Date"), tr("Gain"), tr("Mem Unit"),
                                    tr("Time Step")});
    const int w = (m_pHeaderList->width() - 40) / 4 - 10;
    for (int c = 0; c < 4; ++c) m_pHeaderList->header()->resizeSection(c, w);

    m_nDisplayMode = 0;
    m_bNotInitialised = false;
    ApplyLayoutRules();
    OnUpdate();
}

ReportKind CReportView::CurrentKind() const
{
    return m_document.ShownReport().kind;
}

void CReportView::SetReportList(const std::vector<std::string>& rows)
{
    m_bReportsChosen = false;
    m_pReportList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(rows[r])});
        if (r % 3 == 0) item->setIcon(0, ListImage(kReportImage));
        items.append(item);
    }
    m_pReportList->addTopLevelItems(items);
}

void CReportView::SelectShownReport()
{
    const int report = m_document.CurrentReport();
    if (report < 1 || !m_pReportList->topLevelItem((report - 1) * 3)) return;
    SelectRows({(report - 1) * 3});
    m_pReportList->setFocus();
}

void CReportView::ShowReport()
{
    const Report& report = m_document.ShownReport();
    m_pHeaderList->clear();
    QStringList titles;
    for (const ReportColumn& column : report.headerColumns)
        titles << QString::fromStdString(UiText("Report", column.title.c_str()));
    m_pHeaderList->setColumnCount(std::max<int>(1, static_cast<int>(titles.size())));
    m_pHeaderList->setHeaderLabels(titles);
    for (const HeaderRow& row : report.headerRows) {
        auto* item = new QTreeWidgetItem(m_pHeaderList);
        for (size_t c = 0; c < row.cells.size(); ++c)
            item->setText(static_cast<int>(c), QString::fromStdString(row.cells[c]));
        if (row.image != kNoImage) item->setIcon(0, ListImage(row.image));
    }
    for (size_t c = 0; c < report.headerColumns.size(); ++c)
        if (report.headerColumns[c].width > 0)
            m_pHeaderList->header()->resizeSection(static_cast<int>(c), report.headerColumns[c].width);

    // Qt's views keep a record of every row, which for a million rows costs more than the
    // first paint: a table on the screen is shown with its first rows, and takes the rest
    // right after it has been painted.
    m_pTableModel->Reload(m_pTable->isVisible() ? kRowsShownFirst : kAllRows);
    if (m_pTableModel->RowsToCome() > 0) RunAfterNextPaint(m_pTable->viewport(), this, [this] { TakeRowsToCome(); });
    for (size_t c = 0; c < report.tableColumns.size(); ++c) {
        // A column without a title holds nothing to read (the reverberation table's second
        // column): it is not shown.
        m_pTable->setColumnHidden(static_cast<int>(c), report.tableColumns[c].title.empty());
        if (report.tableColumns[c].width > 0)
            m_pTable->horizontalHeader()->resizeSection(static_cast<int>(c), report.tableColumns[c].width);
    }
    // The table's vertical scroll bar for its new rows comes first, so that the columns are
    // fitted to the width that stays; the fitted columns then settle both lists' horizontal
    // scroll bars. The first paint of the report thus has the scroll bars that stay, and no
    // column reaches under the vertical scroll bar.
    LayOutItemViewNow(*m_pTable);
    ApplyColumnWidths(false);
    LayOutItemViewNow(*m_pTable);
    LayOutItemViewNow(*m_pHeaderList);
}

void CReportView::TakeRowsToCome()
{
    if (m_pTableModel->RowsToCome() == 0) return;
    m_pTableModel->TakeRowsToCome();
    // The last screenful is among the widths now.
    ApplyColumnWidths(false);
}

void CReportView::RefreshTable()
{
    const int rows = m_pTableModel->rowCount();
    if (rows > 0)
        emit m_pTableModel->dataChanged(m_pTableModel->index(0, 0), m_pTableModel->index(rows - 1, 0),
                                        {Qt::DecorationRole});
    m_pTable->viewport()->update();
}

std::vector<int> CReportView::SelectedReportRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_pReportList->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<std::string> CReportView::SelectedReportRowTexts() const
{
    std::vector<std::string> texts;
    int lastReport = -1;
    for (int row : SelectedReportRows()) {
        if (row / 3 == lastReport) continue;
        lastReport = row / 3;
        if (QTreeWidgetItem* item = m_pReportList->topLevelItem(lastReport * 3))
            texts.push_back(item->text(0).toStdString());
    }
    return texts;
}

std::string CReportView::TableText() const
{
    return TableCopyText(m_document.ShownReport(), m_pTableModel->FullRowCount());
}

void CReportView::SelectRows(const std::vector<int>& rows)
{
    QItemSelectionModel* selection = m_pReportList->selectionModel();
    selection->clearSelection();
    for (int row : rows) {
        if (QTreeWidgetItem* item = m_pReportList->topLevelItem(row)) item->setSelected(true);
    }
    if (!rows.empty())
        selection->setCurrentIndex(m_pReportList->model()->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
}

void CReportView::OnReportListClick(bool ctrlHeld)
{
    const ReportListClick click = ResolveReportListClick(SelectedReportRows(), ctrlHeld);
    m_bReportsChosen = click.multiple;
    if (click.multiple) {
        SelectRows(click.selectedRows);
        return;
    }
    // With no report listed there is no row to move to: the click only leaves the
    // selection as it is.
    if (m_pReportList->topLevelItemCount() > 0) SelectRows(click.selectedRows);
    // The report shown chosen again changes nothing: its graphs stay as they are, or are
    // still to be fed.
    const int n = click.report;
    if (n == m_document.CurrentReport()) return;
    m_session.m_bLimitsShown = false;
    if (!m_document.HasData()) return;
    m_document.Show(n, kHistoryTable);
    if (m_nDisplayMode == 1) {
        m_nDisplayMode = 0;
        m_bGraphFollowsResize = true;
        OnUpdate();
    }
}

void CReportView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_bSplashPending) return;
    m_bSplashPending = false;
    // One turn of the event loop later: the whole window has been painted by then.
    QTimer::singleShot(0, this, [splash = m_pSplash] {
        if (splash) splash->show();
    });
}

void CReportView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_layoutRules.empty()) return;
    ApplyLayoutRules();
    if (!m_bNotInitialised) ApplyColumnWidths(true);
    PlaceGraphs();
}

void CReportView::ApplyLayoutRules()
{
    const QSize now = size();
    const int dW = now.width() - m_layoutReference.width();
    const int dH = now.height() - m_layoutReference.height();
    const double sx = static_cast<double>(now.width()) / m_layoutReference.width();
    const double sy = static_cast<double>(now.height()) / m_layoutReference.height();
    for (const LayoutRule& rule : m_layoutRules) {
        const QRect o = rule.original;
        const QRect c = rule.control->geometry();
        const int left = NewStart(rule.horizontal, o.left(), c.left(), dW, sx);
        const int right = NewEnd(rule.horizontal, o.left() + o.width(), c.left() + c.width(), left, o.width(), dW, sx);
        const int top = NewStart(rule.vertical, o.top(), c.top(), dH, sy);
        const int bottom = NewEnd(rule.vertical, o.top() + o.height(), c.top() + c.height(), top, o.height(), dH, sy);
        rule.control->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
    }
    // The report list and the table reach down to the header list, which keeps its height
    // at the bottom: no empty band grows between them as the window gets taller.
    const int bottom = m_pHeaderList->geometry().top() - kListGap;
    for (QWidget* upper : {static_cast<QWidget*>(m_pReportList), static_cast<QWidget*>(m_pTable)}) {
        QRect g = upper->geometry();
        g.setBottom(std::max(g.top(), bottom - 1));
        upper->setGeometry(g);
    }
}

void CReportView::ApplyColumnWidths(bool onResize)
{
    const ReportColumnWidths widths =
        ColumnWidthsFor(CurrentKind(), m_pHeaderList->width(), m_pTable->width(), onResize);
    FitColumns(*m_pHeaderList, widths.header);
    FitColumns(*m_pTable, widths.table);
}

void CReportView::FitColumns(QAbstractItemView& view, const std::vector<int>& kindWidths)
{
    // The kind's widths are where the columns start; each is then widened to its texts and
    // the columns are fitted into the list's visible width, so that no text is cut short
    // and no scroll bar appears for a few pixels. A width for a column that does not exist
    // has no effect.
    QHeaderView* header = &view == m_pTable ? m_pTable->horizontalHeader() : m_pHeaderList->header();
    std::vector<int> columns, wanted, needed;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        columns.push_back(c);
        wanted.push_back(static_cast<size_t>(c) < kindWidths.size() ? kindWidths[c] : header->sectionSize(c));
        const int cells = &view == m_pTable ? ContentWidthOfColumn(*m_pTable, c) : view.sizeHintForColumn(c);
        needed.push_back(std::max(header->sectionSizeHint(c), cells));
    }
    const std::vector<int> fitted = FitColumnWidths(wanted, needed, view.viewport()->width());
    for (size_t i = 0; i < columns.size(); ++i) header->resizeSection(columns[i], fitted[i]);
}

}  // namespace sonara4
