#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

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

private:
    QPointer<QWidget> m_parent;
    QString m_caption;
};

}  // namespace sonara4
