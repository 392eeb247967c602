#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include <iostream>

#include "base/qt/dialog_title_fit.h"
#include "setup/qt/setup_prompts.h"
#include "uninstall/qt/uninstall_dlg.h"
#include "uninstall/unattended_uninstall.h"

// The uninstaller works on the folder it is installed in, wherever it is started from, or on
// the folder given with --folder. With --yes it asks nothing and needs no display.
int main(int argc, char** argv)
{
    const sonara4::UninstallCommandLine line = sonara4::ParseUninstallCommandLine({argv + 1, argv + argc});
    if (!line.error.empty()) {
        std::cerr << "UnInstall_Sonara4: " << line.error << '\n' << sonara4::kUninstallUsage << '\n';
        return 1;
    }
    auto places = [&line](const QString& ownFolder) {
        return sonara4::PlacesFor(line.folder.empty() ? std::filesystem::path(ownFolder.toStdString()) : line.folder,
                                  sonara4::FindUserFolders());
    };
    if (line.unattended) {
        QCoreApplication app(argc, argv);
        return sonara4::RunUnattendedUninstall(places(QCoreApplication::applicationDirPath()), std::cerr);
    }

    QApplication app(argc, argv);
    sonara4::InstallDialogTitleFit(app);
    QApplication::setApplicationName(QStringLiteral("UnInstall_Sonara4"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sonara4.svg")));
    sonara4::SetupPrompts prompts;
    sonara4::CUninstallDlg dialog(places(QCoreApplication::applicationDirPath()), prompts);
    prompts.SetParent(&dialog);
    // As without a window: 0 when everything installed is gone, 1 when not; 2 for Cancel.
    if (dialog.exec() != QDialog::Accepted) return 2;
    return dialog.Result().Complete() ? 0 : 1;
}
