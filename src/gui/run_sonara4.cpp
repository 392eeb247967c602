#include "gui/run_sonara4.h"

#include <QtCore/QDir>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include "gui/sonara4_app.h"
#include "gui/app_resources.h"

namespace sonara4 {

int RunSonara4(int argc, char** argv, Revision revision)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(revision == Revision::New ? QStringLiteral("Sonara4_N")
                                                               : QStringLiteral("Sonara4_O"));
    QApplication::setApplicationVersion(QStringLiteral(SONARA4_VERSION));
    InitAppResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sonara4.svg")));

    // A file named on the command line is not read: session files are opened with Open.
    CSonara4App theApp(revision);
    if (!theApp.InitInstance(QDir::currentPath().toStdString())) return 1;
    return app.exec();
}

}  // namespace sonara4
