/*
 * Builds the period panel's widgets and turns clicks, Enter in a time field and edits in the
 * exclusion list into signals. Data comes in through the Show methods, which replace what a widget
 * held, and goes out as raw texts and row numbers without being parsed or stored here. Refilling
 * the exclusion list raises the same item signal as a user's edit, so m_bFilling is shared between
 * ShowExclusions and the rename handler to tell them apart.
 */
#include "gui/period_panel.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "base/translatable_text.h"
#include "gui/problem_text_style.h"

namespace sonara4 {

namespace {

// Auto-default is off so that, if the panel stands in a dialog, Enter in a time field does not
// also press one of these buttons.
QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PeriodPanel::PeriodPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("periodPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* times = new QFormLayout;
    m_pFrom = new QLineEdit(this);
    m_pFrom->setObjectName(QStringLiteral("periodFrom"));
    m_pTo = new QLineEdit(this);
    m_pTo->setObjectName(QStringLiteral("periodTo"));
    const QString hint = tr("HH:MM:SS, YYYY/MM/DD HH:MM:SS or seconds (12.5s)");
    m_pFrom->setToolTip(hint);
    m_pTo->setToolTip(hint);
    times->addRow(tr("From:"), m_pFrom);
    times->addRow(tr("To:"), m_pTo);
    layout->addLayout(times);

    auto* periodButtons = new QHBoxLayout;
    QPushButton* set = Button(tr("Set period"), "setPeriod", this);
    QPushButton* whole = Button(tr("Whole report"), "wholeReport", this);
    periodButtons->addWidget(set);
    periodButtons->addWidget(whole);
    periodButtons->addStretch();
    layout->addLayout(periodButtons);
    m_pProblem = new QLabel(this);
    m_pProblem->setObjectName(QStringLiteral("periodProblem"));
    m_pProblem->setWordWrap(true);
    m_pProblem->setStyleSheet(ProblemTextStyle());
    // Hidden until ShowProblem gets a text, so that an empty message takes no room in the layout.
    m_pProblem->hide();
    layout->addWidget(m_pProblem);

    m_pNumbers = new QTableWidget(this);
    m_pNumbers->setObjectName(QStringLiteral("periodNumbers"));
    m_pNumbers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pNumbers->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pNumbers->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pNumbers->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The stretch gives the table the spare height; the other parts of the layout have none.
    layout->addWidget(m_pNumbers, 3);
    m_pNotes = new QLabel(this);
    m_pNotes->setObjectName(QStringLiteral("periodNotes"));
    m_pNotes->setWordWrap(true);
    layout->addWidget(m_pNotes);

    auto* outputs = new QHBoxLayout;
    QPushButton* copy = Button(tr("Copy numbers"), "copyNumbers", this);
    QPushButton* csv = Button(tr("Export CSV..."), "exportNumbers", this);
    QPushButton* hourly = Button(tr("Hours and Lden..."), "hourlyTable", this);
    outputs->addWidget(copy);
    outputs->addWidget(csv);
    outputs->addWidget(hourly);
    outputs->addStretch();
    layout->addLayout(outputs);

    layout->addWidget(new QLabel(tr("Excluded periods (double-click a name to rename it):"), this));
    m_pExclusions = new QListWidget(this);
    m_pExclusions->setObjectName(QStringLiteral("exclusionList"));
    m_pExclusions->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // About six lines of text at the font in use now; a longer list scrolls.
    m_pExclusions->setMaximumHeight(m_pExclusions->fontMetrics().height() * 6);
    layout->addWidget(m_pExclusions);
    auto* marks = new QHBoxLayout;
    m_pExclude = Button(tr("Exclude period"), "excludePeriod", this);
    m_pRemove = Button(tr("Remove"), "removeExclusion", this);
    m_pUndo = new QToolButton(this);
    m_pUndo->setObjectName(QStringLiteral("undoMarks"));
    m_pUndo->setText(tr("Undo"));
    m_pRedo = new QToolButton(this);
    m_pRedo->setObjectName(QStringLiteral("redoMarks"));
    m_pRedo->setText(tr("Redo"));
    marks->addWidget(m_pExclude);
    marks->addWidget(m_pRemove);
    marks->addStretch();
    marks->addWidget(m_pUndo);
    marks->addWidget(m_pRedo);
    layout->addLayout(marks);

    // One handler serves the button and both fields: the two texts go out together even when only
    // one was edited, since a period needs both bounds.
    auto typed = [this] { emit periodTyped(m_pFrom->text(), m_pTo->text()); };
    connect(set, &QPushButton::clicked, this, typed);
    connect(m_pFrom, &QLineEdit::returnPressed, this, typed);
    connect(m_pTo, &QLineEdit::returnPressed, this, typed);
    connect(whole, &QPushButton::clicked, this, &PeriodPanel::wholeReportAsked);
    connect(m_pExclude, &QPushButton::clicked, this, &PeriodPanel::excludeAsked);
    // ShowExclusions enables the button whenever the list has entries, even with no current one,
    // so the row is checked here before it is sent.
    connect(m_pRemove, &QPushButton::clicked, this, [this] {
        if (SelectedExclusion() >= 0) emit removeAsked(SelectedExclusion());
    });
    connect(copy, &QPushButton::clicked, this, &PeriodPanel::copyAsked);
    connect(csv, &QPushButton::clicked, this, &PeriodPanel::exportAsked);
    connect(hourly, &QPushButton::clicked, this, &PeriodPanel::hourlyTableAsked);
    // Qt emits itemChanged for a new tooltip or new flags as well as for an edited name, so while
    // the list is being filled it must be ignored.
    connect(m_pExclusions, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_bFilling) emit renamed(m_pExclusions->row(item), item->text());
    });
}

// Filling the fields does not send periodTyped, which comes only from Enter or the button, so
// showing a period cannot set it again.
void PeriodPanel::ShowPeriodTexts(const std::string& from, const std::string& to)
{
    m_pFrom->setText(QString::fromStdString(from));
    m_pTo->setText(QString::fromStdString(to));
}

// The first header entry belongs to the row labels, which stand in the vertical header: four
// header entries make three columns, and header[c] titles column c - 1. Column titles are
// translated here, while row labels are shown as they come.
void PeriodPanel::ShowNumbers(const std::vector<std::string>& header, const std::vector<NumbersRow>& rows,
                              const std::vector<std::string>& notes)
{
    // clear() drops the items and header texts but keeps the table's size, so both counts are set
    // anew.
    m_pNumbers->clear();
    // An empty header must give 0 columns, not -1.
    m_pNumbers->setColumnCount(header.empty() ? 0 : static_cast<int>(header.size()) - 1);
    m_pNumbers->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t c = 1; c < header.size(); ++c)
        m_pNumbers->setHorizontalHeaderItem(
            static_cast<int>(c - 1), new QTableWidgetItem(QString::fromStdString(UiText("Period", header[c].c_str()))));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        m_pNumbers->setVerticalHeaderItem(static_cast<int>(r),
                                          new QTableWidgetItem(QString::fromStdString(rows[r].shownLabel)));
        // Value c stands under header[c + 1]. A row with fewer values than columns leaves the rest
        // of its cells empty.
        for (std::size_t c = 0; c < rows[r].values.size(); ++c) {
            // A clock time shows its time of day (the date is in the fields above) and
            // keeps the whole text as its tooltip.
            const QString text = QString::fromStdString(rows[r].values[c]);
            // A full time such as "2031/04/05 14:30:00" has 19 characters; dropping the first 11,
            // the date and the space, leaves "14:30:00". A shorter text is shown whole, because
            // cutting it could leave nothing.
            const bool clock = rows[r].clockTimes && text.size() >= 19;
            auto* item = new QTableWidgetItem(clock ? text.mid(11) : text);
            if (clock) item->setToolTip(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pNumbers->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // Wide enough for every column, so that the dock is made as wide as its numbers.
    m_pNumbers->resizeColumnsToContents();
    // Room for the row labels, the frame on both sides and the scroll bar, which is counted even
    // when it is not showing, so that it cannot cover the last column later. The column widths are
    // added below and must be read after the columns have been resized.
    int width = m_pNumbers->verticalHeader()->sizeHint().width() + 2 * m_pNumbers->frameWidth() +
                m_pNumbers->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_pNumbers->columnCount(); ++c) width += m_pNumbers->columnWidth(c);
    m_pNumbers->setMinimumWidth(width);
    QStringList lines;
    for (const std::string& note : notes) lines << QString::fromStdString(note);
    m_pNotes->setText(lines.join(QLatin1Char('\n')));
    // Without notes the label is hidden, so that it leaves no gap under the table.
    m_pNotes->setVisible(!lines.isEmpty());
}

// Both vectors run in parallel: times must hold an entry for every name, as it is indexed without
// a check.
void PeriodPanel::ShowExclusions(const std::vector<std::string>& names, const std::vector<std::string>& times)
{
    // Read before clear(), which loses the current item. The row number is what is kept, not the
    // exclusion: when row 1 of three is removed, the former row 2 moves up and becomes current.
    // When the last row is removed its number is out of range and is not set again.
    const int selected = SelectedExclusion();
    m_bFilling = true;
    m_pExclusions->clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Giving the list as parent appends the item at once, so the tooltip and flags set next
        // already raise itemChanged.
        auto* item = new QListWidgetItem(QString::fromStdString(names[i]), m_pExclusions);
        item->setToolTip(QString::fromStdString(times[i]));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    if (selected >= 0 && selected < m_pExclusions->count()) m_pExclusions->setCurrentRow(selected);
    m_bFilling = false;
    m_pRemove->setEnabled(!names.empty());
}

void PeriodPanel::ShowProblem(const std::string& text)
{
    m_pProblem->setText(QString::fromStdString(text));
    m_pProblem->setVisible(!text.empty());
}

// Goes by the list's current item, the row that removeAsked sends and that ShowExclusions
// restores.
int PeriodPanel::SelectedExclusion() const
{
    return m_pExclusions->currentItem() ? m_pExclusions->currentRow() : -1;
}

// The label's style sheet holds a fixed colour chosen when it was set, so it does not follow the
// palette by itself.
void PeriodPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) m_pProblem->setStyleSheet(ProblemTextStyle());
}

}  // namespace sonara4
