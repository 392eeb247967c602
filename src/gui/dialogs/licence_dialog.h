#pragma once

#include <string>

#include <QtWidgets/QDialog>

namespace sonara4 {

// "Sonara4 Licence": the licence text file of the working folder, read only (the text
// field is named licence). A missing file shows an empty text.
class CSonara4_NLicense : public QDialog {
    Q_OBJECT
public:
    // Shows workDir + "License.txt".
    explicit CSonara4_NLicense(const std::string& workDir, QWidget* parent = nullptr);
};

}  // namespace sonara4
