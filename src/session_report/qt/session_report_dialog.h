#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace sonara4 {

// What the user chose for the session report: where to save it and whether the full tables
// go in.
struct SessionReportChoice {
    std::string path;
    bool withTables = false;
};

// "Export Session Report": the PDF's name (typed, or chosen with "Browse..."), the
// "Include the full tables" check box, OK and Cancel. OK is refused while the name is empty.
class SessionReportDialog : public QDialog {
public:
    SessionReportDialog(QWidget* parent, const QString& path);

    SessionReportChoice Choice() const;
    QLineEdit* PathEdit() const { return m_path; }
    QCheckBox* TablesBox() const { return m_tables; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void Browse();

    QLineEdit* m_path;
    QCheckBox* m_tables;
    QPushButton* m_ok;
};

}  // namespace sonara4
