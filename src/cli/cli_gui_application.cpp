#include "cli/cli_gui_application.h"

#include <iostream>

namespace sonara4::cli {

std::unique_ptr<QGuiApplication> StartGuiApplication()
{
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session Qt warns that it has no runtime folder; drawing needs none.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && !message.contains(QLatin1String("XDG_RUNTIME_DIR")))
            std::cerr << message.toStdString() << '\n';
    });
    static int argc = 1;
    static char name[] = "sonara4-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace sonara4::cli
