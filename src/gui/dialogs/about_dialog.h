#pragma once

#include <QtWidgets/QDialog>

namespace sonara4 {

// "Sonara4 Info...": the program's name, version and purpose, modal.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // programName: "Sonara4_N" or "Sonara4_O"; version: e.g. "4.0.0".
    CAboutDlg(const QString& programName, const QString& version, QWidget* parent = nullptr);
};

}  // namespace sonara4
