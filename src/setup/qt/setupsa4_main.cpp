#include <QtWidgets/QApplication>

#include "base/qt/dialog_title_fit.h"
#include "setup/qt/setup_prompts.h"
#include "setup/qt/setup_wizard.h"

// The installer reads the medium's data/ folder beside its own program, so it works
// however it is started (from a terminal in another folder, or from a file manager).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    sonara4::InstallDialogTitleFit(app);
    QApplication::setApplicationName(QStringLiteral("setupsa4"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sonara4.svg")));

    sonara4::CSetupWizard::Options options;
    options.sourceFolder = QCoreApplication::applicationDirPath().toStdString();
    options.user = sonara4::FindUserFolders();
    sonara4::SetupPrompts prompts;
    sonara4::CSetupWizard wizard(std::move(options), prompts);
    prompts.SetParent(&wizard);
    wizard.exec();
    return wizard.ExitCode();
}
