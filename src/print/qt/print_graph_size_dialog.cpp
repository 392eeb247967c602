/*
 * Lets the user choose between the automatic page extent for graphs and a custom width and length,
 * and stores the choice in the settings file. EditPrintGraphSize reads the stored size, runs the
 * dialog on it and writes back what Size() collects from the controls. ShowType keeps the radio
 * buttons and the two edits in step, both at construction and on each click. The sizes travel as
 * text between file, edits and result; accept() has them checked before the dialog may close.
 */
#include "print/qt/print_graph_size_dialog.h"

#include <QtCore/QCoreApplication>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sonara4 {
namespace {

// A sheet of paper with its width and length marked, beside the two edits.
QPixmap PagePicture(int height)
{
    // The sheet is drawn three wide to four high, and the extra 24 pixels each way hold the two
    // measure lines. With height 80 the width is 60, the pixmap 84 by 104 and the sheet 52 by 72.
    const int width = height * 3 / 4;
    QPixmap picture(width + 24, height + 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(4, 4, width - 8, height - 8);
    p.setPen(QPen(Qt::darkBlue, 1));
    p.drawLine(4, height + 6, width - 4, height + 6);           // width
    p.drawLine(width + 6, 4, width + 6, height - 4);            // length
    // Four strokes stand for text. The product is formed before the division, so for height 80
    // they lie at y = 20, 33, 46 and 60.
    for (int i = 0; i < 4; ++i) p.drawLine(14, 20 + i * height / 6, width - 14, 20 + i * height / 6);
    return picture;
}

}  // namespace

PrintGraphSizeDialog::PrintGraphSizeDialog(QWidget* parent, const PrintGraphSize& size)
    : QDialog(parent),
      m_auto(new QRadioButton(QStringLiteral("&AUTO"))),
      m_custom(new QRadioButton(QStringLiteral("&CUSTOM"))),
      m_width(new QLineEdit),
      m_length(new QLineEdit)
{
    setWindowTitle(QStringLiteral("Sonara4"));
    auto* group = new QGroupBox(QCoreApplication::translate("Print", "Graph Size"));
    auto* grid = new QGridLayout(group);
    auto* widthLabel = new QLabel(QCoreApplication::translate("Print", "&Width"));
    widthLabel->setBuddy(m_width);
    auto* lengthLabel = new QLabel(QCoreApplication::translate("Print", "&Length"));
    lengthLabel->setBuddy(m_length);
    auto* picture = new QLabel;
    picture->setPixmap(PagePicture(fontMetrics().height() * 5));
    // Each size says its unit beside it; the note under them says how large a dot is and
    // the smallest page that is accepted.
    const QString unit = QString::fromStdString(UiText("Message", kGraphSizeUnit));
    auto* widthUnit = new QLabel(unit);
    widthUnit->setObjectName(QStringLiteral("widthUnit"));
    auto* lengthUnit = new QLabel(unit);
    lengthUnit->setObjectName(QStringLiteral("lengthUnit"));
    // The centimetre figure follows from the inch: 600 / 2.54 is about 236. The limits come from
    // the constants, so the note changes with them, while the 600 and 236 are part of the
    // translated text.
    auto* note = new QLabel(QCoreApplication::translate("Print", "600 %1 make one inch (236 one cm).\n"
                                                                 "Smallest page: %2 wide, %3 long.")
                                .arg(unit)
                                .arg(kSmallestGraphWidth)
                                .arg(kSmallestGraphLength));
    note->setObjectName(QStringLiteral("sizeNote"));
    // The grid already belongs to the group box, so adding the two radio buttons makes them its
    // children. Sharing a parent is what makes them exclude each other, which ShowType relies on
    // when it checks just one.
    grid->addWidget(m_auto, 0, 0);
    grid->addWidget(m_custom, 1, 0);
    grid->addWidget(widthLabel, 2, 0);
    grid->addWidget(m_width, 2, 1);
    grid->addWidget(widthUnit, 2, 2);
    grid->addWidget(picture, 0, 3, 4, 1);
    grid->addWidget(lengthLabel, 3, 0);
    grid->addWidget(m_length, 3, 1);
    grid->addWidget(lengthUnit, 3, 2);
    grid->addWidget(note, 4, 0, 1, 4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() is virtual, so OK reaches this class's override with its size check although the
    // base class is named here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);

    // clicked is used because setChecked() does not emit it: ShowType can check a button without
    // calling itself again, and the stored texts are not cleared while the dialog is set up.
    connect(m_auto, &QRadioButton::clicked, this, [this] { ShowType(PrintGraphType::Auto, true); });
    connect(m_custom, &QRadioButton::clicked, this, [this] { ShowType(PrintGraphType::Custom, true); });
    // Only custom texts are filled in here. For AUTO the ShowType call below puts the default
    // sizes in the edits, so stored texts would be overwritten anyway.
    if (size.type == PrintGraphType::Custom) {
        m_width->setText(QString::fromStdString(size.widthText));
        m_length->setText(QString::fromStdString(size.lengthText));
    }
    ShowType(size.type, false);
}

// Brings the controls in line with type. clearCustom is true for a click, where CUSTOM starts with
// empty edits, and false from the constructor, which has just filled them with the stored size.
void PrintGraphSizeDialog::ShowType(PrintGraphType type, bool clearCustom)
{
    const bool custom = type == PrintGraphType::Custom;
    (custom ? m_custom : m_auto)->setChecked(true);
    m_width->setEnabled(custom);
    m_length->setEnabled(custom);
    // Under AUTO the edits are disabled but still show the default size, replacing whatever was
    // typed before.
    if (!custom) {
        m_length->setText(QString::fromLatin1(kDefaultGraphLength));
        m_width->setText(QString::fromLatin1(kDefaultGraphWidth));
    } else if (clearCustom) {
        m_length->clear();
        m_width->clear();
        m_width->setFocus();
    }
}

// Builds the result from the controls as they stand, with blanks around the texts removed. Under
// AUTO the texts are the defaults shown in the disabled edits, so type has to be read to know
// whether they count.
PrintGraphSize PrintGraphSizeDialog::Size() const
{
    PrintGraphSize size;
    size.type = m_custom->isChecked() ? PrintGraphType::Custom : PrintGraphType::Auto;
    size.lengthText = m_length->text().trimmed().toStdString();
    size.widthText = m_width->text().trimmed().toStdString();
    return size;
}

void PrintGraphSizeDialog::accept()
{
    // AUTO passes unchecked. A refused custom size returns without calling the base class, which
    // keeps the dialog open with the width selected for retyping.
    if (Size().type == PrintGraphType::Custom && !Size().CustomSizeUsable()) {
        QMessageBox::warning(this, QStringLiteral("Sonara4"),
                             QString::fromStdString(SmallestGraphSizeText()) +
                                 QCoreApplication::translate("Print", " Enter a larger size, or choose AUTO."));
        m_width->setFocus();
        m_width->selectAll();
        return;
    }
    QDialog::accept();
}

PrintGraphSize EditPrintGraphSize(QWidget* parent, const std::string& iniPath, IUserPrompts& prompts)
{
    const PrintGraphSize current = ReadPrintGraphSize(iniPath, prompts);
    PrintGraphSizeDialog dialog(parent, current);
    // Cancel returns the size as it was read and leaves the settings file unwritten.
    if (dialog.exec() != QDialog::Accepted) return current;
    const PrintGraphSize chosen = dialog.Size();
    WritePrintGraphSize(iniPath, chosen, prompts);
    return chosen;
}

}  // namespace sonara4
