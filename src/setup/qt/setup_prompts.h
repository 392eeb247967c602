#pragma once

#include <QtWidgets/QWidget>

#include "base/user_prompts.h"

namespace sonara4 {

// The installer's and uninstaller's messages as modal message boxes over their window.
class SetupPrompts : public IUserPrompts {
public:
    explicit SetupPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowMessage(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;

private:
    QWidget* m_parent;
};

}  // namespace sonara4
