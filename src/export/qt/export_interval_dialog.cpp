/*
 * Lets the user pick one of the row intervals worked out for a report. The constructor adds one
 * list item per entry of m_intervals, in the same order, and Range relies on that order to turn
 * the selected item back into rows. ChooseExportInterval runs the dialog modally and asks for
 * Range after it is accepted, while the list still exists.
 */
#include "export/qt/export_interval_dialog.h"

#include <QtCore/QCoreApplication>

#include <QDialogButtonBox>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sonara4 {

ExportIntervalDialog::ExportIntervalDialog(QWidget* parent, const Report& report)
    : QDialog(parent), m_intervals(ExportIntervals(report)), m_list(new QTreeWidget)
{
    setWindowTitle(QCoreApplication::translate("Export", "Select interval to Export"));
    auto* label = new QLabel(QCoreApplication::translate("Export", "&Interval List"));
    label->setBuddy(m_list);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {QCoreApplication::translate("Export", "Interval "), QCoreApplication::translate("Export", "Levels")});
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const ExportInterval& i : m_intervals)
        m_list->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(i.label), QString::fromStdString(i.description)}));
    // Wide enough for the longest text of each column, without a scroll bar.
    const QFontMetrics fm = m_list->fontMetrics();
    int width = 4 * m_list->frameWidth() + fm.averageCharWidth() * 6;
    for (int c = 0; c < 2; ++c) {
        int column = m_list->header()->sectionSizeHint(c);
        // The wider of header and texts wins: with a header of 60 pixels, a longest text of 100
        // and an average character of 7, the column becomes 100 + 2 * 7 = 114.
        for (const ExportInterval& i : m_intervals)
            column = std::max(column, fm.horizontalAdvance(QString::fromStdString(c == 0 ? i.label : i.description)) + 2 * fm.averageCharWidth());
        m_list->setColumnWidth(c, column);
        width += column;
    }
    m_list->setMinimumWidth(width);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 9);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setEnabled(false);
    // Clearing the selection also comes through here: Range is then empty and OK is disabled
    // again.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { m_ok->setEnabled(Range().has_value()); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The widgets were made without a parent; adding them to this layout hands them to the dialog,
    // which deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

std::optional<RowRange> ExportIntervalDialog::Range() const
{
    const auto selected = m_list->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    const int row = m_list->indexOfTopLevelItem(selected.front());
    // An item that is not at the top level gives -1, which must not be used as an index.
    if (row < 0 || row >= static_cast<int>(m_intervals.size())) return std::nullopt;
    return m_intervals[static_cast<std::size_t>(row)].range;
}

std::optional<RowRange> ChooseExportInterval(QWidget* parent, const Report& report)
{
    ExportIntervalDialog dialog(parent, report);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Still empty if the dialog was accepted without a selection, so callers see the same result
    // as on Cancel.
    return dialog.Range();
}

}  // namespace sonara4
