#pragma once

#include <QtWidgets/QMessageBox>

#include "base/user_prompts.h"

namespace sonara4 {

// The message box icon that shows a prompt's icon.
QMessageBox::Icon MessageBoxIcon(MessageIcon icon);

}  // namespace sonara4
