#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include "base/qt/dialog_title_fit.h"
#include "setup/qt/setup_prompts.h"
#include "uninstall/qt/uninstall_dlg.h"

// The uninstaller works on the folder it is installed in, wherever it is started from.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    sonara4::InstallDialogTitleFit(app);
    QApplication::setApplicationName(QStringLiteral("UnInstall_Sonara4"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sonara4.svg")));
    sonara4::SetupPrompts prompts;
    sonara4::CUninstallDlg dialog(
        sonara4::PlacesOfUninstaller(QCoreApplication::applicationFilePath().toStdString()), prompts);
    prompts.SetParent(&dialog);
    return dialog.exec() == QDialog::Accepted ? 0 : 2;
}
