#pragma once

#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "analysis/period_numbers_rows.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace sonara4 {

// The panel beside the history graph: the period chosen (typed as from/to times or set by
// Shift+drag on the graph), its numbers beside the whole report's, the excluded periods
// with their names, and the buttons that act on them. It shows what it is given and tells
// what the user did; the period analysis decides.
class PeriodPanel : public QWidget {
    Q_OBJECT
public:
    explicit PeriodPanel(QWidget* parent = nullptr);

    // The period's bounds as texts in the from/to fields.
    void ShowPeriodTexts(const std::string& from, const std::string& to);
    // The numbers, one column per header entry after the first, and the notes under them.
    void ShowNumbers(const std::vector<std::string>& header, const std::vector<NumbersRow>& rows,
                     const std::vector<std::string>& notes);
    // The excluded periods: their names (editable) and times.
    void ShowExclusions(const std::vector<std::string>& names, const std::vector<std::string>& times);
    // A message under the fields (a time that could not be read), empty to clear it.
    void ShowProblem(const std::string& text);
    // The row of the exclusion list selected; -1 when none.
    int SelectedExclusion() const;

    QLineEdit* FromField() const { return m_pFrom; }
    QLineEdit* ToField() const { return m_pTo; }
    QTableWidget* NumbersTable() const { return m_pNumbers; }
    QListWidget* ExclusionList() const { return m_pExclusions; }
    QPushButton* ExcludeButton() const { return m_pExclude; }
    QPushButton* RemoveButton() const { return m_pRemove; }
    QToolButton* UndoButton() const { return m_pUndo; }
    QToolButton* RedoButton() const { return m_pRedo; }

signals:
    void periodTyped(const QString& from, const QString& to);
    void wholeReportAsked();
    void excludeAsked();
    void removeAsked(int row);
    void renamed(int row, const QString& name);
    void copyAsked();
    void exportAsked();
    void hourlyTableAsked();

protected:
    // A new palette (Option > Dark theme) gives the problem text its readable colour.
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* m_pFrom;
    QLineEdit* m_pTo;
    QLabel* m_pProblem;
    QTableWidget* m_pNumbers;
    QLabel* m_pNotes;
    QListWidget* m_pExclusions;
    QPushButton* m_pExclude;
    QPushButton* m_pRemove;
    QToolButton* m_pUndo;
    QToolButton* m_pRedo;
    bool m_bFilling = false;  // the list is being filled: its item changes are not renames
};

}  // namespace sonara4
