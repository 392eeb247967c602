#pragma once

#include <QtCore/QObject>
#include <QtGui/QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/period_numbers.h"
#include "analysis/period_numbers_rows.h"
#include "app/session_document.h"
#include "base/user_prompts.h"
#include "data/marks_file.h"

class QAction;

namespace sonara4 {

class CReportView;
class PeriodPanel;

// The period of the Leq history shown and its excluded periods: what the period panel shows
// and the graph draws. One PeriodCalculator is made per history shown, when it is first asked
// (the panel or the graph is shown, or a number is wanted), not on every load: a history read
// into the table alone does not pay for its level index. It is asked again at every move of
// the band or change of the exclusions. The exclusions are the report's marks
// in the marks file beside the session, read when a session is loaded and written at every
// change (marks made for other data are set aside with a message); marking, renaming and
// removing an exclusion go through an undo stack.
class PeriodAnalysis : public QObject, public IDocumentObserver {
    Q_OBJECT
public:
    PeriodAnalysis(SessionDocument& document, CReportView& view, IUserPrompts& prompts, QObject* parent = nullptr);
    ~PeriodAnalysis() override;

    void OnDocumentChanged(unsigned changes) override;

    // A Leq history with times is shown: its periods can be analysed.
    bool HasHistory() const { return m_bHistory; }
    TimePeriod Whole() const;
    TimePeriod Period() const { return m_period.value_or(Whole()); }
    // The panel that shows the period and takes its commands. It is made the first time a
    // history graph wants it, so until then the numbers go nowhere.
    void AttachPanel(PeriodPanel& panel);
    // Whether the panel is shown: a hidden panel is brought up to date when it is shown.
    void SetPanelShown(bool shown);
    // The period, held within the whole report; the panel and the band follow.
    void SetPeriod(TimePeriod period);
    const std::vector<ExcludedPeriodMark>& Exclusions() const { return m_exclusions; }

    // The commands of the panel, each one step on the undo stack.
    void ExcludePeriod();
    void RenameExclusion(int index, const std::string& name);
    void RemoveExclusion(int index);
    QUndoStack& UndoStack() { return m_undo; }
    QAction* UndoAction() const { return m_pUndo; }
    QAction* RedoAction() const { return m_pRedo; }

    // The numbers: the period with and without its exclusions and the whole report.
    PeriodNumbers PeriodWithExclusions();
    // The panel's numbers as tab-separated text (Copy, the clipboard and the printed page).
    std::string NumbersText();
    // The period's numbers, its clock hours and Lden as CSV (the columns of sonara4-cli
    // stats --csv).
    std::string NumbersCsv();
    // The hourly table and Lden, with the column names first.
    std::vector<NumbersRow> HoursRows(std::vector<std::string>& header, std::vector<std::string>& notes);

    // The file a CSV export goes to; empty: cancelled. By default a save dialog.
    void SetCsvFileChooser(std::function<std::string()> chooser) { m_chooseCsvFile = std::move(chooser); }
    // Writes NumbersCsv() to path; false (with a message) when it was not written.
    bool ExportCsv(const std::string& path);

    // The graph shown was built anew: the period is chosen on it and drawn on it.
    void AttachGraph();

signals:
    // Whether a history with times is shown (the panel is worth showing).
    void historyShown(bool shown);

private:
    void LoadMarks();
    void TakeReport();
    void ApplyExclusions(const std::vector<ExcludedPeriodMark>& exclusions);
    void PushExclusions(const QString& text, std::vector<ExcludedPeriodMark> after);
    std::vector<TimePeriod> ExclusionPeriods() const;
    void Refresh();
    // The calculator of the history shown, made at the first call after a load.
    PeriodCalculator& Calculator() const;
    // The panel's rows: the period less its exclusions, the period with all its levels and
    // the whole report less the exclusions; notes: those of the period.
    std::vector<NumbersRow> PanelRows(std::vector<std::string>& notes, UiTextTranslator words);
    void DrawBands();
    void OnPeriodTyped(const QString& from, const QString& to);
    void CopyNumbers();
    void AskExportCsv();
    void ShowHoursTable();
    double SecondsOfX(double x) const;
    double XOfSeconds(double seconds) const;
    double FirstClock() const;

    SessionDocument& m_document;
    CReportView& m_view;
    PeriodPanel* m_pPanel = nullptr;
    IUserPrompts& m_prompts;
    QUndoStack m_undo;
    QAction* m_pUndo;
    QAction* m_pRedo;
    std::function<std::string()> m_chooseCsvFile;

    bool m_bHistory = false;
    mutable std::unique_ptr<PeriodCalculator> m_calculator;
    int m_section = -1;
    std::optional<TimePeriod> m_period;  // nullopt: the whole report
    bool m_bPanelShown = false;
    bool m_bPanelStale = false;
    std::vector<ExcludedPeriodMark> m_exclusions;
    MarksFile m_marks;
    bool m_bMarksWritable = true;  // false while the marks file there could not be read
    std::set<int> m_setAsideTold;  // sections whose set-aside marks were told
    std::string m_setAsideNote;
};

}  // namespace sonara4
