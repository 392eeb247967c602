/*
 * Keeps the chosen period and the excluded periods of the Leq history shown, and turns them into
 * panel numbers, graph bands, clipboard text, CSV and an hourly table. A document change rereads
 * the marks if the session is another one, then TakeReport resets the state to the report now
 * shown. After that the user's steps run down two paths: a new period goes through SetPeriod, a
 * changed exclusion through the undo stack to ApplyExclusions, and both end in Refresh and
 * DrawBands. Times are held as seconds of the report and become clock texts or graph positions
 * only at the edges. m_bHistory guards nearly everything: without a usable history the commands do
 * nothing and the texts are empty.
 */
#include "gui/period_analysis.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "base/translatable_text.h"
#include "analysis/day_evening_night.h"
#include "analysis/hourly_numbers.h"
#include "analysis/period_time_text.h"
#include "analysis/quantity_names.h"
#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "data/marks_file_writer.h"
#include "export/period_stats_csv.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_window.h"
#include "gui/dialogs/hours_table_dialog.h"
#include "gui/exclusions_change_command.h"
#include "gui/period_panel.h"
#include "gui/report_view.h"

namespace sonara4 {

namespace {

// The first title stands over the row labels; the other three must keep the order in which
// PanelRows passes its columns: period, all levels, whole report.
const std::vector<std::string> kNumbersHeader = {"", SONARA4_TR_NOOP("Period", "Period"),
                                                 SONARA4_TR_NOOP("Period", "All levels"),
                                                 SONARA4_TR_NOOP("Period", "Whole report")};

// Hours 7 and 19 give "07-19". snprintf cuts off what does not fit the buffer.
std::string HoursText(int from, int to)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d", from, to);
    return text;
}

}  // namespace

PeriodAnalysis::PeriodAnalysis(SessionDocument& document, CReportView& view, IUserPrompts& prompts,
                               QObject* parent)
    : QObject(parent), m_document(document), m_view(view), m_prompts(prompts)
{
    // The stack keeps the text and the enabled state of both actions up to date, which AttachPanel
    // relies on for its buttons.
    m_pUndo = m_undo.createUndoAction(this, tr("Undo"));
    m_pUndo->setObjectName(QStringLiteral("undoMarks"));
    // The keys of every desktop, whatever the platform theme says.
    m_pUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_pRedo = m_undo.createRedoAction(this, tr("Redo"));
    m_pRedo->setObjectName(QStringLiteral("redoMarks"));
    m_pRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(&m_view, &CReportView::graphBuilt, this, &PeriodAnalysis::AttachGraph);
    m_document.AddObserver(this);
    // The observer hears only of later changes, so a session that is already loaded is taken up
    // here. The marks come first because TakeReport looks up the report's exclusions in them.
    LoadMarks();
    TakeReport();
}

// Without this the document would go on notifying a deleted object.
PeriodAnalysis::~PeriodAnalysis() { m_document.RemoveObserver(this); }

// The panel is not owned here. Call this once for a panel, since each call adds all the
// connections again.
void PeriodAnalysis::AttachPanel(PeriodPanel& panel)
{
    m_pPanel = &panel;
    // The panel's buttons say only "Undo" and "Redo"; the actions name the step.
    for (auto [button, action] : {std::pair{panel.UndoButton(), m_pUndo}, std::pair{panel.RedoButton(), m_pRedo}}) {
        // changed() fires only at the next change, so the present state is set by hand first.
        button->setEnabled(action->isEnabled());
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        // The button is the context object, so the connection ends with the button even though the
        // action lives on.
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setToolTip(action->text());
        });
    }

    connect(&panel, &PeriodPanel::periodTyped, this, &PeriodAnalysis::OnPeriodTyped);
    // The lambda asks for Whole() at the click, as the report may have changed since the panel was
    // attached.
    connect(&panel, &PeriodPanel::wholeReportAsked, this, [this] { SetPeriod(Whole()); });
    connect(&panel, &PeriodPanel::excludeAsked, this, &PeriodAnalysis::ExcludePeriod);
    connect(&panel, &PeriodPanel::removeAsked, this, &PeriodAnalysis::RemoveExclusion);
    connect(&panel, &PeriodPanel::renamed, this,
            [this](int row, const QString& name) { RenameExclusion(row, name.toStdString()); });
    connect(&panel, &PeriodPanel::copyAsked, this, &PeriodAnalysis::CopyNumbers);
    connect(&panel, &PeriodPanel::exportAsked, this, &PeriodAnalysis::AskExportCsv);
    connect(&panel, &PeriodPanel::hourlyTableAsked, this, &PeriodAnalysis::ShowHoursTable);
    Refresh();
}

void PeriodAnalysis::OnDocumentChanged(unsigned changes)
{
    // The order matters: TakeReport matches the report against m_marks, which must already belong
    // to the new session. A change of report alone keeps the marks in memory.
    if (changes & kSessionFileChanged) LoadMarks();
    if (changes & (kSessionFileChanged | kReportChanged)) TakeReport();
}

// Starts from no marks and a writable file, so a document without data is left in that state.
// Clearing m_setAsideTold lets the set-aside messages appear again for the session just loaded.
void PeriodAnalysis::LoadMarks()
{
    m_marks = {};
    m_bMarksWritable = true;
    m_setAsideTold.clear();
    if (!m_document.HasData()) return;
    const MarksReadResult read = ReadMarksFile(MarksFilePath(m_document.SessionFile()));
    if (read.outcome == MarksReading::Unreadable) {
        // Stops ApplyExclusions from writing over a file whose contents are unknown. Exclusions
        // can still be made, but last only in memory.
        m_bMarksWritable = false;
        m_prompts.ShowMessage(FillArgs(UiText("Message", "The marks file beside the session cannot be read, and its "
                                                         "excluded periods are not used:\n%1\nExcluded periods marked "
                                                         "now are not saved."),
                                       {read.problem}),
                              MessageIcon::Warning);
    } else {
        m_marks = read.marks;
    }
}

void PeriodAnalysis::TakeReport()
{
    // The steps on the stack were made from the former report's exclusions; undoing one now would
    // put them on this report and save them under its section.
    m_undo.clear();
    m_bHistory = false;
    // The calculator belongs to the former history. Dropping it makes Calculator() build a new one
    // from the report shown now.
    m_calculator.reset();
    m_period.reset();
    m_exclusions.clear();
    m_setAsideNote.clear();
    const Report& report = m_document.ShownReport();
    const HistoryLevels& history = report.history;
    // Only a Leq history with at least one level and a step above zero counts. For any other
    // report m_bHistory stays false and the panel shows its hint instead of numbers.
    if (m_document.HasData() && report.kind == ReportKind::LeqHistory && history.LevelCount() > 0 &&
        history.StepSeconds() > 0.0) {
        m_bHistory = true;
        m_section = m_document.CurrentReport();
        const ReportMarksMatch match = MarksOfReport(m_marks, m_section, history);
        if (match.marks) m_exclusions = match.marks->exclusions;
        if (match.setAside) {
            m_setAsideNote =
                UiText("Message", "The excluded periods saved for this report were made for other data: set aside.");
            // insert() reports true only the first time a section is added, so the message box
            // comes once per section and session, while the note in the panel returns at every
            // visit.
            if (m_setAsideTold.insert(m_section).second)
                m_prompts.ShowMessage(FillArgs(UiText("Message", "The marks saved for report %1 do not match its data "
                                                                 "(the file was downloaded anew or changed elsewhere). "
                                                                 "They are set aside and not used."),
                                               {std::to_string(m_section)}),
                                      MessageIcon::Warning);
        }
    }
    // The signal goes out last, so whoever receives it finds the period, the exclusions and the
    // graph already in their new state.
    Refresh();
    AttachGraph();
    emit historyShown(HasHistory());
}

// Const callers may trigger the building, hence the mutable member. It does not test m_bHistory,
// so that is up to the caller.
PeriodCalculator& PeriodAnalysis::Calculator() const
{
    if (!m_calculator) m_calculator = std::make_unique<PeriodCalculator>(m_document.ShownReport().history);
    return *m_calculator;
}

TimePeriod PeriodAnalysis::Whole() const { return m_bHistory ? Calculator().Index().Whole() : TimePeriod{}; }

double PeriodAnalysis::FirstClock() const
{
    return m_bHistory ? Calculator().Index().FirstClock() : std::nan("");
}

// Hiding the panel only sets the flag; the next Refresh then marks the numbers stale. Showing it
// again works them out only if something changed meanwhile.
void PeriodAnalysis::SetPanelShown(bool shown)
{
    m_bPanelShown = shown;
    if (shown && m_bPanelStale) Refresh();
}

void PeriodAnalysis::SetPeriod(TimePeriod period)
{
    if (!m_bHistory) return;
    const TimePeriod whole = Whole();
    // Each end is clamped by itself. In a report of 0 to 3600 s, 3000 to 4000 becomes 3000 to
    // 3600, and 4000 to 5000 shrinks to the empty period 3600 to 3600. The ends are not swapped if
    // they come in the wrong order.
    m_period = TimePeriod{std::clamp(period.from, whole.from, whole.to), std::clamp(period.to, whole.from, whole.to)};
    // A complaint about an earlier typed time no longer applies once a period is accepted.
    if (m_pPanel) m_pPanel->ShowProblem({});
    Refresh();
    DrawBands();
}

std::vector<TimePeriod> PeriodAnalysis::ExclusionPeriods() const
{
    std::vector<TimePeriod> periods;
    for (const ExcludedPeriodMark& mark : m_exclusions) periods.push_back({mark.fromSeconds, mark.toSeconds});
    return periods;
}

PeriodNumbers PeriodAnalysis::PeriodWithExclusions() { return Calculator().Numbers(Period(), ExclusionPeriods()); }

// Works out three sets of numbers in the order of kNumbersHeader. The notes come from the first
// set alone. The caller's translator sets their wording: the panel passes UiText, NumbersText
// passes KeptText.
std::vector<NumbersRow> PeriodAnalysis::PanelRows(std::vector<std::string>& notes, UiTextTranslator words)
{
    const PeriodNumbers period = PeriodWithExclusions();
    const PeriodNumbers all = Calculator().Numbers(Period(), {});
    const PeriodNumbers whole = Calculator().Numbers(Whole(), ExclusionPeriods());
    notes = PeriodNotes(period, words);
    return PeriodNumbersRows({&period, &all, &whole}, NamesWithWeighting({}), FirstClock());
}

void PeriodAnalysis::Refresh()
{
    // Numbers nobody sees are not worked out: the panel catches up when it is shown.
    m_bPanelStale = !m_bPanelShown || !m_pPanel;
    // The stale flag stays set until SetPanelShown or AttachPanel calls Refresh again with a
    // visible panel.
    if (m_bPanelStale) return;
    // Every part of the panel is emptied, so that nothing of the former report stays on show.
    if (!m_bHistory) {
        m_pPanel->ShowPeriodTexts({}, {});
        m_pPanel->ShowNumbers({}, {}, {UiText("Message", "Choose a Leq history to read the numbers of a period.")});
        m_pPanel->ShowExclusions({}, {});
        return;
    }
    const double first = FirstClock();
    const TimePeriod period = Period();
    m_pPanel->ShowPeriodTexts(AxisTimeText(first, period.from), AxisTimeText(first, period.to));
    std::vector<std::string> notes;
    const std::vector<NumbersRow> rows = PanelRows(notes, UiText);
    if (!m_setAsideNote.empty()) notes.push_back(m_setAsideNote);
    m_pPanel->ShowNumbers(kNumbersHeader, rows, notes);
    std::vector<std::string> names, times;
    for (const ExcludedPeriodMark& mark : m_exclusions) {
        names.push_back(mark.name);
        times.push_back(AxisTimeText(first, mark.fromSeconds) + " - " + AxisTimeText(first, mark.toSeconds));
    }
    m_pPanel->ShowExclusions(names, times);
}

// Sets the period only when both texts can be read; otherwise the old period stays and the panel
// shows the problem. The end is read only if the start was, so the message concerns the first
// wrong field. Times outside the report are not refused here but clamped in SetPeriod.
void PeriodAnalysis::OnPeriodTyped(const QString& fromText, const QString& toText)
{
    if (!m_bHistory) return;
    std::string problem;
    const auto from = ReportSecondsOfText(fromText.trimmed().toStdString(), FirstClock(), problem);
    const auto to = from ? ReportSecondsOfText(toText.trimmed().toStdString(), FirstClock(), problem) : std::nullopt;
    if (!to) {
        m_pPanel->ShowProblem(problem);
        return;
    }
    // Written as a negated "less than" so that a value that is not a number is refused too, along
    // with equal and reversed times.
    if (!(*from < *to)) {
        m_pPanel->ShowProblem(UiText("Message", "The period must end after it starts."));
        return;
    }
    SetPeriod({*from, *to});
}

// --- exclusions

void PeriodAnalysis::PushExclusions(const QString& text, std::vector<ExcludedPeriodMark> after)
{
    // push() runs the command's redo at once, and that is what applies the change through
    // ApplyExclusions; callers must not apply it themselves. The stack owns the command.
    m_undo.push(new ExclusionsChangeCommand(text, m_exclusions, std::move(after),
                                            [this](const std::vector<ExcludedPeriodMark>& e) { ApplyExclusions(e); }));
}

// With no period chosen, Period() is the whole report, and that is then excluded. The new name
// counts the list: after two exclusions comes "excluded 3". Names are labels only, since the other
// commands find an exclusion by its row.
void PeriodAnalysis::ExcludePeriod()
{
    if (!m_bHistory || Period().IsEmpty()) return;
    const TimePeriod period = Period();
    std::vector<ExcludedPeriodMark> after = m_exclusions;
    after.push_back({"excluded " + std::to_string(after.size() + 1), period.from, period.to});
    PushExclusions(tr("Exclude period"), std::move(after));
}

// The row is the index in m_exclusions, because Refresh hands the list to the panel in that order.
// An unchanged name returns early, so no step without effect lands on the undo stack.
void PeriodAnalysis::RenameExclusion(int index, const std::string& name)
{
    if (index < 0 || index >= static_cast<int>(m_exclusions.size())) return;
    if (m_exclusions[static_cast<std::size_t>(index)].name == name) return;
    std::vector<ExcludedPeriodMark> after = m_exclusions;
    after[static_cast<std::size_t>(index)].name = name;
    PushExclusions(tr("Rename excluded period"), std::move(after));
}

// The later exclusions move up one row; their order is kept.
void PeriodAnalysis::RemoveExclusion(int index)
{
    if (index < 0 || index >= static_cast<int>(m_exclusions.size())) return;
    std::vector<ExcludedPeriodMark> after = m_exclusions;
    after.erase(after.begin() + index);
    PushExclusions(tr("Remove excluded period"), std::move(after));
}

// Runs for a new step as well as for undo and redo, so the marks file follows each of them. A
// failed write is only reported: the exclusions still count in memory, and the next change tries
// to write again.
void PeriodAnalysis::ApplyExclusions(const std::vector<ExcludedPeriodMark>& exclusions)
{
    m_exclusions = exclusions;
    m_setAsideNote.clear();
    if (m_bHistory && m_bMarksWritable && m_document.HasData()) {
        // m_marks holds the marks of the session's other reports too and is written as a whole, so
        // only this section's entry is replaced.
        SetReportExclusions(m_marks, m_section, m_document.ShownReport().history, m_exclusions);
        std::string problem;
        if (!WriteMarksFile(MarksFilePath(m_document.SessionFile()), m_marks, problem))
            m_prompts.ShowMessage(UiText("Message", "The excluded periods were not saved.") + "\n" + problem,
                                  MessageIcon::Warning);
    }
    Refresh();
    DrawBands();
}

// --- the graph

double PeriodAnalysis::SecondsOfX(double x) const
{
    // Only the samples axis counts rows; on other axes x is already in seconds. The empty test
    // also keeps size() - 1 below from wrapping round.
    const HistoryLevels& history = m_document.ShownReport().history;
    if (m_view.ShownTimeAxis() != TimeAxis::Samples || history.empty()) return x;
    // The nearest row is taken: in a history of 100 rows x = 12.4 gives row 12, x = -3 row 0 and x
    // = 250 row 99.
    const double row = std::clamp(std::round(x), 0.0, static_cast<double>(history.size() - 1));
    return history.TimeAt(static_cast<std::size_t>(row)).seconds;
}

double PeriodAnalysis::XOfSeconds(double seconds) const
{
    const HistoryLevels& history = m_document.ShownReport().history;
    if (m_view.ShownTimeAxis() != TimeAxis::Samples) return seconds;
    // Binary search for the first row not earlier than the given time, which needs rows in
    // ascending time. With rows at 0, 10, 20 and 30 s, 15 s tries row 2 (20, not earlier), then
    // row 1 (10, earlier) and ends at 2. A time after the last row gives size(), one past the end.
    std::size_t low = 0, high = history.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (history.TimeAt(mid).seconds < seconds) low = mid + 1;
        else high = mid;
    }
    return static_cast<double>(low);
}

// Called both when a graph is built and when a report is taken, so it must cope with a missing
// window. Whichever comes last leaves the graph in the right state.
void PeriodAnalysis::AttachGraph()
{
    GraphWindow* window = m_view.GraphWnd();
    if (!window || !window->Panel()) return;
    if (!m_bHistory || m_view.CurrentGraphStyle() != ReportGraphStyle::HistoryGraph) {
        // Other graph styles and reports get an empty chooser and no bands, as a callback left
        // behind would go on setting periods.
        window->Panel()->SetPeriodChooser({});
        window->Panel()->SetPeriodBands({});
        return;
    }
    window->Panel()->SetPeriodChooser([this](double xFrom, double xTo, bool done) {
        // The band snaps to whole level slots, so the typed times read back as the same period.
        const double step = Calculator().Index().StepSeconds();
        const double origin = Whole().from;
        // Slots are counted from the start of the report. With origin 0 and a step of 60 s, 100 s
        // is 1.67 slots, rounds to 2 and becomes 120 s; 80 s becomes 60 s.
        auto snap = [&](double s) { return origin + std::round((s - origin) / step) * step; };
        TimePeriod period{snap(SecondsOfX(xFrom)), snap(SecondsOfX(xTo))};
        if (done && period.IsEmpty()) period = Whole();  // a Shift+click: the whole report again
        SetPeriod(period);
    });
    DrawBands();
}

// The exclusions go in first and the chosen period last, told apart by the flag. All positions
// pass through XOfSeconds, so they fit the axis shown.
void PeriodAnalysis::DrawBands()
{
    GraphWindow* window = m_view.GraphWnd();
    if (!window || !window->Panel() || !m_bHistory) return;
    std::vector<PeriodBand> bands;
    for (const ExcludedPeriodMark& mark : m_exclusions)
        bands.push_back({XOfSeconds(mark.fromSeconds), XOfSeconds(mark.toSeconds), true});
    const TimePeriod whole = Whole();
    const TimePeriod period = Period();
    // Comparing exactly is enough here: an unset period is Whole() itself, and clamping returns
    // the very bounds. The whole report gets no band.
    if (period.from != whole.from || period.to != whole.to)
        bands.push_back({XOfSeconds(period.from), XOfSeconds(period.to), false});
    window->Panel()->SetPeriodBands(std::move(bands));
}

// --- output

std::string PeriodAnalysis::NumbersText()
{
    if (!m_bHistory) return {};
    const double first = FirstClock();
    std::vector<std::string> notes;
    std::string text = NumbersRowsText(kNumbersHeader, PanelRows(notes, KeptText));
    // Four fields, as many as kNumbersHeader has titles: the word, the name, the start and the
    // end.
    for (const ExcludedPeriodMark& mark : m_exclusions)
        text += "Excluded\t" + mark.name + "\t" + AxisTimeText(first, mark.fromSeconds) + "\t" +
                AxisTimeText(first, mark.toSeconds) + "\n";
    // Each note is a line to itself, which PaintPeriodNumbersPage recognises by its single field
    // and wraps over the page. The set-aside note is left out, since Refresh adds it for the panel
    // only.
    for (const std::string& note : notes) text += note + "\n";
    return text;
}

std::string PeriodAnalysis::NumbersCsv()
{
    if (!m_bHistory) return {};
    StatsResult result;
    result.section = m_section;
    result.firstClock = FirstClock();
    // Despite the field's name this is the chosen period less its exclusions; it equals the whole
    // report only while no period is chosen.
    result.whole = PeriodWithExclusions();
    result.hours = HourlyNumbers(Calculator(), Period(), ExclusionPeriods());
    result.lden = LdenOfPeriod(Calculator(), Period(), ExclusionPeriods());
    result.names = NamesWithWeighting({});
    result.exclusions = m_exclusions;
    std::ostringstream out;
    PrintStatsCsv(result, out);
    return out.str();
}

std::vector<NumbersRow> PeriodAnalysis::HoursRows(std::vector<std::string>& header, std::vector<std::string>& notes)
{
    header.clear();
    notes.clear();
    if (!m_bHistory) return {};
    const std::vector<PeriodNumbers> hours = HourlyNumbers(Calculator(), Period(), ExclusionPeriods());
    const LdenNumbers lden = LdenOfPeriod(Calculator(), Period(), ExclusionPeriods());
    // Points into hours and lden, which must therefore stay alive and unchanged until the rows are
    // built. labels runs parallel to it: entry c of both means the same period.
    std::vector<const PeriodNumbers*> columns;
    std::vector<std::string> labels;
    for (const PeriodNumbers& hour : hours) {
        columns.push_back(&hour);
        labels.push_back(UiText("Period", "Hour"));
    }
    const std::pair<const DayPartNumbers*, const char*> parts[] = {{&lden.day, SONARA4_TR_NOOP("Period", "Day %1")},
                                                                   {&lden.evening, SONARA4_TR_NOOP("Period", "Evening %1")},
                                                                   {&lden.night, SONARA4_TR_NOOP("Period", "Night %1")}};
    for (const auto& [part, pattern] : parts) {
        columns.push_back(&part->numbers);
        labels.push_back(FillArgs(UiText("Period", pattern), {HoursText(part->fromHour, part->toHour)}));
    }
    const QuantityNames names = NamesWithWeighting({});
    const std::vector<NumbersRow> quantities = PeriodNumbersRows(columns, names, FirstClock());
    // One row per period, one column per quantity, all in the user's language (the table is
    // only shown).
    header.push_back(UiText("Period", "Period"));
    for (const NumbersRow& q : quantities) header.push_back(q.shownLabel);
    std::vector<NumbersRow> rows;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        NumbersRow row{labels[c], {}, false, labels[c]};
        // Turns the table round: quantities has one row per quantity and one value per period, so
        // cell q of row c is value c of quantity q.
        for (const NumbersRow& q : quantities) row.values.push_back(q.values[c]);
        rows.push_back(std::move(row));
    }
    NumbersRow ldenRow{"Lden", std::vector<std::string>(quantities.size()), false, "Lden"};
    // Lden is a single level, so it goes under the Leq column and the other cells stay blank. The
    // column is found by its label; if the text built here differed from the one PeriodNumbersRows
    // makes, the value would appear nowhere.
    for (std::size_t q = 0; q < quantities.size(); ++q)
        if (quantities[q].label == names.leq + " (dB)") {
            char value[32];
            // The 0.0 only gives snprintf something to format; without an Lden the next line shows
            // "-" instead.
            std::snprintf(value, sizeof value, "%.1f", lden.lden.value_or(0.0));
            ldenRow.values[q] = lden.lden ? value : "-";
        }
    rows.push_back(std::move(ldenRow));
    notes = LdenNotes(lden, UiText);
    if (hours.empty()) notes.push_back(UiText("Period", "The report's start has no readable date: no clock hours."));
    return rows;
}

void PeriodAnalysis::CopyNumbers()
{
    if (m_bHistory) QGuiApplication::clipboard()->setText(QString::fromStdString(NumbersText()));
}

// Success needs both Open and Commit; if either fails, the one message below reports it. Without a
// history NumbersCsv is empty and an empty file would be written, so check HasHistory first, as
// AskExportCsv does.
bool PeriodAnalysis::ExportCsv(const std::string& path)
{
    AtomicFileReplacement file(path);
    if (file.Open()) {
        file.Writer().WriteRaw(NumbersCsv());
        if (file.Commit()) return true;
    }
    m_prompts.ShowMessage(UiText("Message", "The numbers were not exported.") + "\n" + FileProblemLine(path, file.Error()),
                          MessageIcon::Error);
    return false;
}

void PeriodAnalysis::AskExportCsv()
{
    if (!m_bHistory) return;
    std::string path;
    if (m_chooseCsvFile) {
        path = m_chooseCsvFile();
    } else {
        path = QFileDialog::getSaveFileName(m_pPanel, tr("Export the numbers of the period"),
                                            QStringLiteral("period.csv"), tr("CSV files (*.csv)"))
                   .toStdString();
    }
    // An empty path means the choice was cancelled. The result is ignored because ExportCsv has
    // already told the user of a failure.
    if (!path.empty()) ExportCsv(path);
}

void PeriodAnalysis::ShowHoursTable()
{
    if (!m_bHistory) return;
    std::vector<std::string> header, notes;
    const std::vector<NumbersRow> rows = HoursRows(header, notes);
    // The dialog gets finished rows and does not follow later changes of the period. It is shown
    // without blocking, so it deletes itself when closed.
    auto* dialog = new HoursTableDialog(header, rows, notes, m_pPanel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

}  // namespace sonara4
