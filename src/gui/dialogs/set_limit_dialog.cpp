/*
 * Edits one channel's upper and lower limit at a time, with m_form.m_fields standing between the
 * widgets and the limit lists. Each user action runs the same round: ReadControls copies the
 * widgets into the fields, a method of m_form works on them, and ShowFields writes the fields
 * back. The read has to come first, because ShowFields overwrites every check box and edit. OK
 * makes the same read but calls Accept on the form only when Problem returns an empty text.
 */
#include "gui/dialogs/set_limit_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "gui/problem_text_style.h"

namespace sonara4 {

CSetLimitDlg::CSetLimitDlg(std::vector<std::string>& lowerLimits, std::vector<std::string>& upperLimits,
                           const std::vector<std::string>& channelNames, QWidget* parent)
    : QDialog(parent), m_form(lowerLimits, upperLimits)
{
    setWindowTitle(tr("Set Limit"));

    m_pChannel = new QComboBox(this);
    m_pChannel->setObjectName(QStringLiteral("channel"));
    for (const std::string& name : channelNames) m_pChannel->addItem(QString::fromStdString(name));
    // With no channels the index is -1, so the box has no selection.
    m_pChannel->setCurrentIndex(m_pChannel->count() > 0 ? 0 : -1);

    m_pUpperCheck = new QCheckBox(tr("&Upper Limit"), this);
    m_pUpperCheck->setObjectName(QStringLiteral("upperCheck"));
    m_pUpperEdit = new QLineEdit(this);
    m_pUpperEdit->setObjectName(QStringLiteral("upperEdit"));
    m_pLowerCheck = new QCheckBox(tr("&Lower Limit"), this);
    m_pLowerCheck->setObjectName(QStringLiteral("lowerCheck"));
    m_pLowerEdit = new QLineEdit(this);
    m_pLowerEdit->setObjectName(QStringLiteral("lowerEdit"));

    auto* channelLabel = new QLabel(tr("&Channel"), this);
    channelLabel->setBuddy(m_pChannel);

    auto* grid = new QGridLayout;
    grid->addWidget(channelLabel, 0, 0);
    grid->addWidget(m_pChannel, 0, 1);
    grid->addWidget(m_pUpperCheck, 1, 0);
    grid->addWidget(m_pUpperEdit, 1, 1);
    grid->addWidget(m_pLowerCheck, 2, 0);
    grid->addWidget(m_pLowerEdit, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK reaches CSetLimitDlg::accept and its check of the limits; Cancel
    // goes straight to QDialog::reject, without ReadControls or Accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // What is wrong with the typed limits, said in the dialog; the typed values stay.
    m_pProblem = new QLabel(this);
    m_pProblem->setObjectName(QStringLiteral("limitProblem"));
    m_pProblem->setWordWrap(true);
    m_pProblem->setStyleSheet(ProblemTextStyle());
    // A hidden widget takes no room in the layout, so the dialog has no gap until there is a
    // problem to show.
    m_pProblem->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_pProblem);
    layout->addWidget(buttons);

    ShowFields();
    // clicked and activated come from user actions only, unlike toggled and currentIndexChanged,
    // so the setChecked calls in ShowFields do not lead back into these slots.
    connect(m_pUpperCheck, &QCheckBox::clicked, this, &CSetLimitDlg::OnCheckClicked);
    connect(m_pLowerCheck, &QCheckBox::clicked, this, &CSetLimitDlg::OnCheckClicked);
    connect(m_pChannel, &QComboBox::activated, this, &CSetLimitDlg::OnChannelChosen);
}

void CSetLimitDlg::ReadControls()
{
    m_form.m_fields.upperChecked = m_pUpperCheck->isChecked();
    m_form.m_fields.upperText = m_pUpperEdit->text().toStdString();
    m_form.m_fields.lowerChecked = m_pLowerCheck->isChecked();
    m_form.m_fields.lowerText = m_pLowerEdit->text().toStdString();
}

void CSetLimitDlg::ShowFields()
{
    const LimitFields& f = m_form.m_fields;
    m_pUpperCheck->setChecked(f.upperChecked);
    m_pUpperEdit->setText(QString::fromStdString(f.upperText));
    // The edit follows its check box: a limit that is not checked shows its text greyed and cannot
    // be typed into.
    m_pUpperEdit->setEnabled(f.upperChecked);
    m_pLowerCheck->setChecked(f.lowerChecked);
    m_pLowerEdit->setText(QString::fromStdString(f.lowerText));
    m_pLowerEdit->setEnabled(f.lowerChecked);
}

void CSetLimitDlg::OnCheckClicked()
{
    ReadControls();
    m_form.CheckChanged();
    ShowFields();
}

void CSetLimitDlg::OnChannelChosen(int channel)
{
    // activated is also sent when the user picks the channel already shown; returning here leaves
    // the typed text as it is.
    if (channel == m_form.Channel()) return;
    // The typed values belong to the channel being left, so they must be in the fields before the
    // form changes channel.
    ReadControls();
    m_form.SelectChannel(channel);
    ShowFields();
}

void CSetLimitDlg::accept()
{
    ReadControls();
    // A problem keeps the dialog open: the return skips both the form's Accept and
    // QDialog::accept, which would close it.
    if (const std::string problem = m_form.Problem(); !problem.empty()) {
        m_pProblem->setText(QString::fromStdString(problem));
        m_pProblem->show();
        return;
    }
    m_form.Accept();
    QDialog::accept();
}

}  // namespace sonara4
