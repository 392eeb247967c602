#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include "setup/qt/setup_prompts.h"
#include "setup/qt/setup_wizard.h"

// The installer runs from the medium's top folder: data/ lies beside it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("setupsa4"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sonara4.svg")));

    sonara4::CSetupWizard::Options options;
    options.sourceFolder = QDir::currentPath().toStdString();
    options.user = sonara4::FindUserFolders();
    sonara4::SetupPrompts prompts;
    sonara4::CSetupWizard wizard(std::move(options), prompts);
    prompts.SetParent(&wizard);
    wizard.exec();
    return wizard.ExitCode();
}
