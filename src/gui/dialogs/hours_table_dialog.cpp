/*
 * Lays out texts that the caller has already formatted; no figure is computed here. Column 0 takes
 * a row's label and the values follow one column to the right, so a full row has one value fewer
 * than the header has names. The notes stand below the table, one per line.
 */
#include "gui/dialogs/hours_table_dialog.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace sonara4 {

HoursTableDialog::HoursTableDialog(const std::vector<std::string>& header, const std::vector<NumbersRow>& rows,
                                   const std::vector<std::string>& notes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("hoursTableDialog"));
    // The class has no Q_OBJECT, so tr() would look in the base class's context; the context is
    // therefore named here.
    setWindowTitle(QCoreApplication::translate("Period", "Hours and Lden"));
    auto* layout = new QVBoxLayout(this);
    m_pTable = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(header.size()), this);
    m_pTable->setObjectName(QStringLiteral("hoursTable"));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    for (std::size_t c = 0; c < header.size(); ++c)
        m_pTable->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(header[c])));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        m_pTable->setItem(static_cast<int>(r), 0, new QTableWidgetItem(QString::fromStdString(rows[r].label)));
        // With four header names, values 0 to 2 go to columns 1 to 3 and a fourth value is
        // dropped; a shorter row leaves its last cells empty. Adding 1 on the left avoids
        // header.size() - 1, which would wrap round for an empty header.
        for (std::size_t c = 0; c < rows[r].values.size() && c + 1 < header.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(rows[r].values[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pTable->setItem(static_cast<int>(r), static_cast<int>(c + 1), item);
        }
    }
    // Widths are measured from the contents, so this comes after the cells are filled.
    m_pTable->resizeColumnsToContents();
    layout->addWidget(m_pTable);
    QStringList lines;
    for (const std::string& note : notes) lines << QString::fromStdString(note);
    auto* noteLabel = new QLabel(lines.join(QLatin1Char('\n')), this);
    noteLabel->setWordWrap(true);
    layout->addWidget(noteLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 480);
}

}  // namespace sonara4
