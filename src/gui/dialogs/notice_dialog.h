#pragma once

#include <QtWidgets/QDialog>

namespace sonara4 {

// A modeless notice without buttons: a caption and one centred line, shown while the
// program works. The user cannot close it; its owner does. It is painted at once when
// shown, so that it reads well while the user-interface thread is busy.
class CNoticeDlg : public QDialog {
    Q_OBJECT
public:
    CNoticeDlg(const QString& caption, const QString& line, QWidget* parent = nullptr);

    // Shows the notice and paints it before returning.
    void ShowNow();

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace sonara4
