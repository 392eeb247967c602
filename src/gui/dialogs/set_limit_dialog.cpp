#include "gui/dialogs/set_limit_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace sonara4 {

CSetLimitDlg::CSetLimitDlg(std::vector<std::string>& lowerLimits, std::vector<std::string>& upperLimits,
                           const std::vector<std::string>& channelNames, QWidget* parent)
    : QDialog(parent), m_form(lowerLimits, upperLimits)
{
    setWindowTitle(QStringLiteral("Set Limit"));

    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("channel"));
    for (const std::string& name : channelNames) m_channel->addItem(QString::fromStdString(name));
    m_channel->setCurrentIndex(m_channel->count() > 0 ? 0 : -1);

    m_upperCheck = new QCheckBox(QStringLiteral("&Upper Limit"), this);
    m_upperCheck->setObjectName(QStringLiteral("upperCheck"));
    m_upperEdit = new QLineEdit(this);
    m_upperEdit->setObjectName(QStringLiteral("upperEdit"));
    m_lowerCheck = new QCheckBox(QStringLiteral("&Lower Limit"), this);
    m_lowerCheck->setObjectName(QStringLiteral("lowerCheck"));
    m_lowerEdit = new QLineEdit(this);
    m_lowerEdit->setObjectName(QStringLiteral("lowerEdit"));

    auto* channelLabel = new QLabel(QStringLiteral("&Channel"), this);
    channelLabel->setBuddy(m_channel);

    auto* grid = new QGridLayout;
    grid->addWidget(channelLabel, 0, 0);
    grid->addWidget(m_channel, 0, 1);
    grid->addWidget(m_upperCheck, 1, 0);
    grid->addWidget(m_upperEdit, 1, 1);
    grid->addWidget(m_lowerCheck, 2, 0);
    grid->addWidget(m_lowerEdit, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // What is wrong with the typed limits, said in the dialog; the typed values stay.
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("limitProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_problem->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    ShowFields();
    connect(m_upperCheck, &QCheckBox::clicked, this, &CSetLimitDlg::OnCheckClicked);
    connect(m_lowerCheck, &QCheckBox::clicked, this, &CSetLimitDlg::OnCheckClicked);
    connect(m_channel, &QComboBox::activated, this, &CSetLimitDlg::OnChannelChosen);
}

void CSetLimitDlg::ReadControls()
{
    m_form.m_fields.upperChecked = m_upperCheck->isChecked();
    m_form.m_fields.upperText = m_upperEdit->text().toStdString();
    m_form.m_fields.lowerChecked = m_lowerCheck->isChecked();
    m_form.m_fields.lowerText = m_lowerEdit->text().toStdString();
}

void CSetLimitDlg::ShowFields()
{
    const LimitFields& f = m_form.m_fields;
    m_upperCheck->setChecked(f.upperChecked);
    m_upperEdit->setText(QString::fromStdString(f.upperText));
    m_upperEdit->setEnabled(f.upperChecked);
    m_lowerCheck->setChecked(f.lowerChecked);
    m_lowerEdit->setText(QString::fromStdString(f.lowerText));
    m_lowerEdit->setEnabled(f.lowerChecked);
}

void CSetLimitDlg::OnCheckClicked()
{
    ReadControls();
    m_form.CheckChanged();
    ShowFields();
}

void CSetLimitDlg::OnChannelChosen(int channel)
{
    if (channel == m_form.Channel()) return;
    ReadControls();
    m_form.SelectChannel(channel);
    ShowFields();
}

void CSetLimitDlg::accept()
{
    ReadControls();
    if (const std::string problem = m_form.Problem(); !problem.empty()) {
        m_problem->setText(QString::fromStdString(problem));
        m_problem->show();
        return;
    }
    m_form.Accept();
    QDialog::accept();
}

}  // namespace sonara4
