#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

namespace sonara4 {

// "Print Document": the title of the document about to be printed, editable, with OK
// and Cancel.
class PrintTitleDialog : public QDialog {
public:
    PrintTitleDialog(QWidget* parent, const QString& title);
    QString Title() const;
    QLineEdit* TitleEdit() const { return m_edit; }

private:
    QLineEdit* m_edit;
};

// Shows the dialog modally; the entered title, or nothing on Cancel.
std::optional<std::string> AskPrintTitle(QWidget* parent, const std::string& title);

}  // namespace sonara4
