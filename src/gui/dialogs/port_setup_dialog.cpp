/*
 * Shows the port settings as texts in boxes and writes them back on OK. The constructor gets the
 * texts from OpenPortSetupForm, and accept collects them into the same kind of form for
 * ConfirmPortSetupForm. The settings are the caller's object, held by reference, so they must
 * outlive the dialog. The check box writes to them at once, so Cancel does not take that change
 * back.
 */
#include "gui/dialogs/port_setup_dialog.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "link/port_names.h"
#include "ui/port_settings_form.h"

namespace sonara4 {

namespace {

// N is deduced from the item table, so the loop covers the whole table and a new item needs no
// count changed. A plain pointer would not compile here.
template <std::size_t N>
QComboBox* MakeBox(const char* name, const char* const (&items)[N], QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Without this, pressing Enter after typing a text would add it to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items) box->addItem(QString::fromLatin1(item));
    return box;
}

// Shows text in a box: the item when it is one, else the plain text (empty: no selection).
void ShowText(QComboBox* box, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    // findText gives -1 for a text that is not an item. Setting index -1 clears the selection, and
    // only then is the text put in the edit field, since the change of index would overwrite it.
    const int index = box->findText(t, Qt::MatchExactly);
    box->setCurrentIndex(index);
    if (index < 0) box->setEditText(t);
}

// In an editable box this is the text in the edit field, so a typed value counts as much as a
// chosen item.
std::string TextOf(const QComboBox* box)
{
    return box->currentText().toStdString();
}

}  // namespace

CPortSetupDlg::CPortSetupDlg(PortSettings& settings, std::string workDir, IUserPrompts& prompts,
                             QWidget* parent)
    : QDialog(parent), m_settings(settings), m_strWorkDir(std::move(workDir)), m_prompts(prompts)
{
    setWindowTitle(tr("Port Setup"));

    m_pPort = MakeBox("port", kPortItems, this);
    m_pAutoDetect = new QCheckBox(tr("&Auto detect"), this);
    m_pAutoDetect->setObjectName(QStringLiteral("autoDetect"));
    m_pBaudRate = MakeBox("baudRate", kBaudRateItems, this);
    m_pDataBits = MakeBox("dataBits", kDataBitsItems, this);
    m_pParity = MakeBox("parity", kParityItems, this);
    m_pStopBits = MakeBox("stopBits", kStopBitsItems, this);
    m_pFlowCtrl = MakeBox("flowCtrl", kFlowCtrlItems, this);
    m_pDevice = new QLabel(this);
    m_pDevice->setObjectName(QStringLiteral("device"));
    m_pDevice->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Each port item tells the device it stands for (devices.ini or SONARA4_COMn).
    for (int i = 0; i < m_pPort->count(); ++i) {
        const std::string device = ResolvePortName(m_pPort->itemText(i).toStdString(), m_strWorkDir);
        // Kept under the tool tip role, so the item's own text, which is what accept reads, stays
        // the port name.
        m_pPort->setItemData(i, QString::fromStdString(device), Qt::ToolTipRole);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("&Port"), m_pPort);
    form->addRow(QString(), m_pDevice);
    form->addRow(QString(), m_pAutoDetect);
    form->addRow(tr("&Baud Rate"), m_pBaudRate);
    form->addRow(tr("&Num Bit"), m_pDataBits);
    form->addRow(tr("Pa&rity"), m_pParity);
    form->addRow(tr("Bit &Stop"), m_pStopBits);
    form->addRow(tr("&Flow Control"), m_pFlowCtrl);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const PortSetupForm opening = OpenPortSetupForm(m_settings);
    ShowText(m_pPort, opening.port);
    ShowText(m_pBaudRate, opening.baudRate);
    ShowText(m_pDataBits, opening.dataBits);
    ShowText(m_pParity, opening.parity);
    ShowText(m_pStopBits, opening.stopBits);
    ShowText(m_pFlowCtrl, opening.flowCtrl);
    m_pAutoDetect->setChecked(opening.autoDetect);
    // These four stay disabled: UpdatePortBoxes does not touch them. Their texts are still read on
    // OK.
    for (QComboBox* fixed : {m_pDataBits, m_pParity, m_pStopBits, m_pFlowCtrl}) fixed->setEnabled(false);
    UpdatePortBoxes();
    // Called by hand because the text signal is connected only below, after the boxes are filled.
    ShowDevice();

    // clicked comes from the user's action and not from setChecked, so setting the box from code
    // does not write to the settings.
    connect(m_pAutoDetect, &QCheckBox::clicked, this, &CPortSetupDlg::OnAutoDetectClicked);
    connect(m_pPort, &QComboBox::currentTextChanged, this, &CPortSetupDlg::ShowDevice);
}

void CPortSetupDlg::OnAutoDetectClicked(bool checked)
{
    SetAutoDetect(m_settings, checked);
    UpdatePortBoxes();
}

// While the search is on, the port and the speed cannot be edited. The state is taken from the
// check box, so this must run after each change of it.
void CPortSetupDlg::UpdatePortBoxes()
{
    const bool enabled = !m_pAutoDetect->isChecked();
    m_pPort->setEnabled(enabled);
    m_pBaudRate->setEnabled(enabled);
}

void CPortSetupDlg::ShowDevice()
{
    // Blanks around the name are dropped for the label, and a text of blanks alone empties it.
    const QString name = m_pPort->currentText().trimmed();
    if (name.isEmpty()) {
        m_pDevice->clear();
        return;
    }
    const QString device = QString::fromStdString(ResolvePortName(name.toStdString(), m_strWorkDir));
    // Both texts go in with one call, so a typed name is not searched for place markers. With two
    // calls in a row, the name "%2" would itself be replaced by the device.
    QString text = tr("%1 is the device %2").arg(name, device);
    if (!QFileInfo::exists(device)) text += tr(" (not present)");
    m_pDevice->setText(text);
}

void CPortSetupDlg::accept()
{
    PortSetupForm form;
    form.port = TextOf(m_pPort);
    form.baudRate = TextOf(m_pBaudRate);
    form.dataBits = TextOf(m_pDataBits);
    form.parity = TextOf(m_pParity);
    form.stopBits = TextOf(m_pStopBits);
    form.flowCtrl = TextOf(m_pFlowCtrl);
    form.autoDetect = m_pAutoDetect->isChecked();
    // The dialog is still open during this call and closes after it, whatever the outcome.
    ConfirmPortSetupForm(form, m_settings, m_strWorkDir, m_prompts);
    QDialog::accept();
}

}  // namespace sonara4
