#pragma once

#include "gui/dialogs/notice_dialog.h"

namespace sonara4 {

// Retry notice "Instrument connection": shown while the second pass of the port search runs.
class CRetryConnDlg : public CNoticeDlg {
    Q_OBJECT
public:
    explicit CRetryConnDlg(QWidget* parent = nullptr);
};

}  // namespace sonara4
