/*
 * Supplies the translated title and message; CNoticeDlg provides everything else about the window.
 */
#include "gui/dialogs/retry_conn_dialog.h"

namespace sonara4 {

CRetryConnDlg::CRetryConnDlg(QWidget* parent)
    : CNoticeDlg(tr("Instrument connection"), tr("Comunication error : retrying...."),
                 parent)
{
}

}  // namespace sonara4
