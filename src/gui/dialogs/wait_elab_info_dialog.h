#pragma once

#include "gui/dialogs/notice_dialog.h"

namespace sonara4 {

// Processing notice, shown while a dump is split into reports and parsed.
class CWaitElabInfoDlg : public CNoticeDlg {
    Q_OBJECT
public:
    explicit CWaitElabInfoDlg(QWidget* parent = nullptr);
};

}  // namespace sonara4
