#pragma once

#include <QDialog>
#include <optional>

#include "export/export_intervals.h"

class QPushButton;
class QTreeWidget;

namespace sonara4 {

// "Select interval to Export": the intervals of a table too long for one export, each with
// the levels it holds; OK is enabled once an interval is selected.
class ExportIntervalDialog : public QDialog {
public:
    ExportIntervalDialog(QWidget* parent, const Report& report);

    // The chosen interval's rows; nothing while none is selected.
    std::optional<RowRange> Range() const;
    QTreeWidget* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }

private:
    std::vector<ExportInterval> m_intervals;
    QTreeWidget* m_list;
    QPushButton* m_ok;
};

// Shows the dialog modally; the chosen range, or nothing on Cancel.
std::optional<RowRange> ChooseExportInterval(QWidget* parent, const Report& report);

}  // namespace sonara4
