#pragma once

#include <QtWidgets/QDialog>

namespace sonara4 {

// "Activate the dump on your instrument": how to start the dump by hand, with the button
// "Abort Dump". The button, Esc and the close box all abort.
class CHowDumpDlg : public QDialog {
    Q_OBJECT
public:
    explicit CHowDumpDlg(QWidget* parent = nullptr);

    void reject() override;

signals:
    void abortDumpClicked();
};

}  // namespace sonara4
