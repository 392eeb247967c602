#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <vector>

#include "base/user_prompts.h"

namespace sonara4 {

// The program's messages and questions as modal message boxes with the program's fixed
// texts and icons, over the given window.
class QtUserPrompts : public IUserPrompts {
public:
    explicit QtUserPrompts(QWidget* parent = nullptr, QString caption = QStringLiteral("Sonara4"));

    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowMessage(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;
    void WithdrawQuestion(const std::string& text) override;

private:
    QMessageBox::StandardButton Run(const std::string& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                    QMessageBox::StandardButton withdrawn);

    QPointer<QWidget> m_parent;
    QString m_caption;
    // The boxes open now, innermost last, with the answer each gives when withdrawn.
    struct OpenBox {
        QPointer<QMessageBox> box;
        QMessageBox::StandardButton withdrawn;
    };
    std::vector<OpenBox> m_open;
};

}  // namespace sonara4
