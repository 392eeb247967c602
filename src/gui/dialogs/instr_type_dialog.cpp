/*
 * Offers two models as radio buttons and gives the chosen one as a text after the dialog has
 * closed. The buttons share a parent and exclude each other, and one is checked from the start, so
 * there is a selection at all times.
 */
#include "gui/dialogs/instr_type_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace sonara4 {

CInstrTypeDlg::CInstrTypeDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Insert Instrument Type"));
    auto* group = new QGroupBox(tr("Select your instrument"), this);
    // The ampersand marks the key: Alt+1 selects this button and Alt+2 the next one.
    m_pSL4410 = new QRadioButton(QStringLiteral("SL 44&10"), group);
    m_pSL4410->setObjectName(QStringLiteral("sl4410"));
    m_pSL4420 = new QRadioButton(QStringLiteral("SL 44&20"), group);
    m_pSL4420->setObjectName(QStringLiteral("sl4420"));
    m_pSL4410->setChecked(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_pSL4410);
    groupLayout->addWidget(m_pSL4420);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    m_pSL4410->setFocus();
}

// Call it after exec(). With SL 4420 selected, OK gives "SL4420", while Esc gives "SL4410".
std::string CInstrTypeDlg::Model() const
{
    // Without OK the choice is not taken: the dialog's first selection stands.
    return result() == QDialog::Accepted && m_pSL4420->isChecked() ? "SL4420" : "SL4410";
}

}  // namespace sonara4
