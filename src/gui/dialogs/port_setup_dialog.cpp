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

template <std::size_t N>
QComboBox* MakeBox(const char* name, const char* const (&items)[N], QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items) box->addItem(QString::fromLatin1(item));
    return box;
}

// Shows text in a box: the item when it is one, else the plain text (empty: no selection).
void ShowText(QComboBox* box, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    const int index = box->findText(t, Qt::MatchExactly);
    box->setCurrentIndex(index);
    if (index < 0) box->setEditText(t);
}

std::string TextOf(const QComboBox* box)
{
    return box->currentText().toStdString();
}

}  // namespace

CPortSetupDlg::CPortSetupDlg(PortSettings& settings, std::string workDir, IUserPrompts& prompts,
                             QWidget* parent)
    : QDialog(parent), m_settings(settings), m_strWorkDir(std::move(workDir)), m_prompts(prompts)
{
    setWindowTitle(QStringLiteral("Port Setup"));

    m_port = MakeBox("port", kPortItems, this);
    m_autoDetect = new QCheckBox(QStringLiteral("&Auto detect"), this);
    m_autoDetect->setObjectName(QStringLiteral("autoDetect"));
    m_baudRate = MakeBox("baudRate", kBaudRateItems, this);
    m_dataBits = MakeBox("dataBits", kDataBitsItems, this);
    m_parity = MakeBox("parity", kParityItems, this);
    m_stopBits = MakeBox("stopBits", kStopBitsItems, this);
    m_flowCtrl = MakeBox("flowCtrl", kFlowCtrlItems, this);
    m_device = new QLabel(this);
    m_device->setObjectName(QStringLiteral("device"));
    m_device->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Each port item tells the device it stands for (devices.ini or SONARA4_COMn).
    for (int i = 0; i < m_port->count(); ++i) {
        const std::string device = ResolvePortName(m_port->itemText(i).toStdString(), m_strWorkDir);
        m_port->setItemData(i, QString::fromStdString(device), Qt::ToolTipRole);
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Port"), m_port);
    form->addRow(QString(), m_device);
    form->addRow(QString(), m_autoDetect);
    form->addRow(QStringLiteral("&Baud Rate"), m_baudRate);
    form->addRow(QStringLiteral("&Num Bit"), m_dataBits);
    form->addRow(QStringLiteral("Pa&rity"), m_parity);
    form->addRow(QStringLiteral("Bit &Stop"), m_stopBits);
    form->addRow(QStringLiteral("&Flow Control"), m_flowCtrl);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const PortSetupForm opening = OpenPortSetupForm(m_settings);
    ShowText(m_port, opening.port);
    ShowText(m_baudRate, opening.baudRate);
    ShowText(m_dataBits, opening.dataBits);
    ShowText(m_parity, opening.parity);
    ShowText(m_stopBits, opening.stopBits);
    ShowText(m_flowCtrl, opening.flowCtrl);
    m_autoDetect->setChecked(opening.autoDetect);
    for (QComboBox* fixed : {m_dataBits, m_parity, m_stopBits, m_flowCtrl}) fixed->setEnabled(false);
    UpdatePortBoxes();
    ShowDevice();

    connect(m_autoDetect, &QCheckBox::clicked, this, &CPortSetupDlg::OnAutoDetectClicked);
    connect(m_port, &QComboBox::currentTextChanged, this, &CPortSetupDlg::ShowDevice);
}

void CPortSetupDlg::OnAutoDetectClicked(bool checked)
{
    SetAutoDetect(m_settings, checked);
    UpdatePortBoxes();
}

void CPortSetupDlg::UpdatePortBoxes()
{
    const bool enabled = !m_autoDetect->isChecked();
    m_port->setEnabled(enabled);
    m_baudRate->setEnabled(enabled);
}

void CPortSetupDlg::ShowDevice()
{
    const QString name = m_port->currentText().trimmed();
    if (name.isEmpty()) {
        m_device->clear();
        return;
    }
    const QString device = QString::fromStdString(ResolvePortName(name.toStdString(), m_strWorkDir));
    QString text = tr("%1 is the device %2").arg(name, device);
    if (!QFileInfo::exists(device)) text += tr(" (not present)");
    m_device->setText(text);
}

void CPortSetupDlg::accept()
{
    PortSetupForm form;
    form.port = TextOf(m_port);
    form.baudRate = TextOf(m_baudRate);
    form.dataBits = TextOf(m_dataBits);
    form.parity = TextOf(m_parity);
    form.stopBits = TextOf(m_stopBits);
    form.flowCtrl = TextOf(m_flowCtrl);
    form.autoDetect = m_autoDetect->isChecked();
    ConfirmPortSetupForm(form, m_settings, m_strWorkDir, m_prompts);
    QDialog::accept();
}

}  // namespace sonara4
