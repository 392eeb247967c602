#include <QtWidgets/QApplication>

#include <iostream>

#include "base/qt/dialog_title_fit.h"
#include "setup/qt/setup_prompts.h"
#include "setup/qt/setup_wizard.h"
#include "setup/unattended_setup.h"

// The installer reads the medium's data/ folder beside its own program, so it works
// however it is started (from a terminal in another folder, or from a file manager).
// With --unattended it takes the wizard's answers from the command line and needs no display.
int main(int argc, char** argv)
{
    const sonara4::SetupCommandLine line = sonara4::ParseSetupCommandLine({argv + 1, argv + argc});
    if (line.unattended) {
        QCoreApplication app(argc, argv);
        return sonara4::RunUnattendedSetup(line, QCoreApplication::applicationDirPath().toStdString(),
                                           sonara4::FindUserFolders(), std::cerr);
    }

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
