/*
 * Passes an untranslated title and a translated message to CNoticeDlg.
 */
#include "gui/dialogs/wait_elab_info_dialog.h"

namespace sonara4 {

CWaitElabInfoDlg::CWaitElabInfoDlg(QWidget* parent)
    : CNoticeDlg(QStringLiteral("Sonara4"), tr("Processing info...please wait"), parent)
{
}

}  // namespace sonara4
