#pragma once

#include <QDialog>

namespace sonara4 {

// "Export to excel": the modeless note shown at every export; it stays until the user
// presses OK.
class ExportWaitBox : public QDialog {
public:
    explicit ExportWaitBox(QWidget* parent);
};

}  // namespace sonara4
