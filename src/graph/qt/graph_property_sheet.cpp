/*
 * Builds the dialog for editing axis and graph settings, with one tab per kind of page data. The
 * pages hold that data by reference, so the caller has to keep it alive while they are in use. The
 * two pages store edits at different times: the axis page keeps them in its widgets until Commit
 * copies them out, while the graphics page changes its data at every button press. CommitPages
 * therefore only has work to do for the axis page. Nothing here touches the graph model; the owner
 * of the page data applies or drops it after the dialog closes.
 */
#include "graph/qt/graph_property_sheet.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "graph/graph_property_edits.h"
#include "graph/qt/graph_combo_box.h"
#include "graph/qt/graph_painter.h"

namespace sonara4 {

namespace {

// Hands the three editors back through the reference parameters so that the page can read them
// again in Commit. The group box owns them, and they are deleted with it.
QGroupBox* AxisGroup(const QString& caption, QLineEdit*& title, QLineEdit*& unit, QSpinBox*& precision,
                     const AxisPageData::Axis& axis, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    auto* form = new QFormLayout(group);
    title = new QLineEdit(QString::fromStdString(axis.title), group);
    unit = new QLineEdit(QString::fromStdString(axis.unit), group);
    precision = new QSpinBox(group);
    precision->setRange(0, 10);  // whole numbers 0..10: nothing else can be entered
    // The range has to be set first, because the spin box clamps the value to it: a precision of
    // 12 shows as 10, and Commit then writes 10 back even if nobody touched the field.
    precision->setValue(axis.precision);
    form->addRow(QCoreApplication::translate("Graph", "Title"), title);
    form->addRow(QCoreApplication::translate("Graph", "UOM"), unit);
    form->addRow(QCoreApplication::translate("Graph", "Precision"), precision);
    return group;
}

// OK and Cancel under a dialog's content.
QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // accept and reject close the dialog and set the result that exec() returns, which is how the
    // caller tells OK from Cancel.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

CAxisPropertyPage::CAxisPropertyPage(AxisPageData& data, QWidget* parent) : QWidget(parent), m_data(data)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AxisGroup(QCoreApplication::translate("Graph", "X Axis"), m_pXTitle, m_pXUnit, m_pXPrecision,
                                data.x, this));
    layout->addWidget(AxisGroup(QCoreApplication::translate("Graph", "Y Axis"), m_pYTitle, m_pYUnit, m_pYPrecision,
                                data.y, this));
    // Without choices m_pTimeAxis stays null, and Commit then leaves xAxisChoice as it was.
    if (!data.xAxisChoices.empty()) {
        auto* form = new QFormLayout;
        m_pTimeAxis = new QComboBox(this);
        m_pTimeAxis->setObjectName(QStringLiteral("timeAxis"));
        // The choices in the user's language; the model keeps their names and the index chosen.
        for (const std::string& name : data.xAxisChoices)
            m_pTimeAxis->addItem(QCoreApplication::translate("TimeAxis", name.c_str()));
        // Items are added in the order of xAxisChoices, so an index into the combo is also an
        // index into that list.
        m_pTimeAxis->setCurrentIndex(data.xAxisChoice);
        form->addRow(QCoreApplication::translate("Graph", "Time axis:"), m_pTimeAxis);
        layout->addLayout(form);
    }
    layout->addStretch();
}

// Overwrites both axes with what the widgets show, changed or not. The values are matched by
// position (title, unit, precision), so their order has to follow that of AxisPageData::Axis.
void CAxisPropertyPage::Commit()
{
    m_data.x = {m_pXTitle->text().toStdString(), m_pXUnit->text().toStdString(), m_pXPrecision->value()};
    m_data.y = {m_pYTitle->text().toStdString(), m_pYUnit->text().toStdString(), m_pYPrecision->value()};
    if (m_pTimeAxis) m_data.xAxisChoice = m_pTimeAxis->currentIndex();
}

CGraphicsPropertyPage::CGraphicsPropertyPage(GraphsPageData& data, QWidget* parent) : QWidget(parent), m_data(data)
{
    // A cancelled colour dialog returns an invalid QColor; it becomes an empty optional, which
    // OnColor takes as "change nothing".
    m_chooseColor = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, this, QCoreApplication::translate("Graph", "Color"));
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
    // An empty optional means the prompt was cancelled. A title cleared and confirmed with OK is
    // still a value, so OnTitle stores the empty text.
    m_promptTitle = [this](const QString& initial) -> std::optional<QString> {
        CGraphTitlePrompt prompt(initial, this);
        return prompt.exec() == QDialog::Accepted ? std::optional<QString>(prompt.Title()) : std::nullopt;
    };

    m_pCombo = new CGraphComboBox(this);
    // Entry i stands for copy i, which lets OnSelectionChanged pass the combo index straight to
    // the page data.
    for (int i = 0; i < data.Count(); ++i) m_pCombo->AddGraphItem(data.Copy(i), i);
    m_pTitle = new QLineEdit(this);
    m_pTitle->setReadOnly(true);
    m_pColorButton = new QPushButton(QCoreApplication::translate("Graph", "Color"), this);
    m_pTitleButton = new QPushButton(QCoreApplication::translate("Graph", "Title"), this);
    m_pHideButton = new QPushButton(QCoreApplication::translate("Graph", "Hide"), this);
    m_pShowAllButton = new QPushButton(QCoreApplication::translate("Graph", "Show all"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCombo);
    layout->addWidget(m_pTitle);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_pColorButton, m_pTitleButton, m_pHideButton, m_pShowAllButton}) buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->addStretch();

    // The signals are connected further down, so selecting entry 0 does not reach the handler by
    // itself; the direct call makes the page data select the first graph and fills the title field
    // and the Hide button.
    if (data.Count() > 0) {
        m_pCombo->setCurrentIndex(0);
        OnSelectionChanged(0);
    }
    connect(m_pCombo, &QComboBox::currentIndexChanged, this, &CGraphicsPropertyPage::OnSelectionChanged);
    connect(m_pColorButton, &QPushButton::clicked, this, &CGraphicsPropertyPage::OnColor);
    connect(m_pTitleButton, &QPushButton::clicked, this, &CGraphicsPropertyPage::OnTitle);
    connect(m_pHideButton, &QPushButton::clicked, this, &CGraphicsPropertyPage::OnHide);
    connect(m_pShowAllButton, &QPushButton::clicked, this, &CGraphicsPropertyPage::OnShowAll);
}

// Brings the widgets in line with the page data after each change. The button caption is set
// before the early return, so it is also renewed when no graph is selected, where the copies
// cannot be indexed.
void CGraphicsPropertyPage::RefreshItem()
{
    const int selected = m_data.Selected();
    m_pHideButton->setText(QString::fromStdString(m_data.VisibilityButtonText()));
    if (selected < 0) {
        m_pTitle->clear();
        return;
    }
    m_pTitle->setText(QString::fromStdString(m_data.Copy(selected).m_strTitle));
    // The combo entry was filled from an earlier state of the copy, so it is given the copy again
    // to pick up a new colour or title.
    m_pCombo->UpdateGraphItem(selected, m_data.Copy(selected));
}

void CGraphicsPropertyPage::OnSelectionChanged(int index)
{
    m_data.Select(index);
    RefreshItem();
}

void CGraphicsPropertyPage::OnColor()
{
    if (m_data.Selected() < 0) return;
    // The dialog starts from the copy's present colour, converted to Qt's type, and the choice is
    // converted back before it is stored.
    if (const auto chosen = m_chooseColor(ToQColor(m_data.Copy(m_data.Selected()).m_color))) {
        m_data.SetColor(FromQColor(*chosen));
        RefreshItem();
    }
}

void CGraphicsPropertyPage::OnTitle()
{
    if (m_data.Selected() < 0) return;
    if (const auto title = m_promptTitle(QString::fromStdString(m_data.Copy(m_data.Selected()).m_strTitle))) {
        m_data.SetTitle(title->toStdString());
        RefreshItem();
    }
}

void CGraphicsPropertyPage::OnHide()
{
    // The same button hides and shows: the toggle flips the state, and RefreshItem then fetches
    // the caption that fits it.
    m_data.ToggleVisible();
    RefreshItem();
}

void CGraphicsPropertyPage::OnShowAll()
{
    m_data.ShowAll();
    RefreshItem();
}

CGraphTitlePrompt::CGraphTitlePrompt(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("Graph", "Title"));
    m_pEdit = new QLineEdit(title, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(OkCancel(this));
}

QString CGraphTitlePrompt::Title() const { return m_pEdit->text(); }

GraphPropertySheet::GraphPropertySheet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("Graph", "Properties"));
    m_tabs = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(OkCancel(this));
}

// The sheet remembers only the page added last, and CommitPages reaches no other, so add at most
// one axis page per sheet.
void GraphPropertySheet::AddAxisPage(AxisPageData& data)
{
    m_axisPage = new CAxisPropertyPage(data, m_tabs);
    m_tabs->addTab(m_axisPage, QCoreApplication::translate("Graph", "Axis"));
}

void GraphPropertySheet::AddGraphsPage(GraphsPageData& data)
{
    m_graphsPage = new CGraphicsPropertyPage(data, m_tabs);
    m_tabs->addTab(m_graphsPage, QCoreApplication::translate("Graph", "Graphs"));
}

void GraphPropertySheet::CommitPages(bool accepted)
{
    // After Cancel the axis widgets are simply not read. The page pointer is null when no window
    // contributed an axis page.
    if (accepted && m_axisPage) m_axisPage->Commit();
}

}  // namespace sonara4
