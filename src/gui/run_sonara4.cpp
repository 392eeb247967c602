#include "gui/run_sonara4.h"

#include <QtCore/QDir>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include "base/qt/dialog_title_fit.h"
#include "gui/sonara4_app.h"
#include "gui/app_resources.h"
#include "gui/main_frame.h"
#include "gui/quit_after_first_paint.h"
#include "setup/working_folder.h"

namespace sonara4 {

int RunSonara4(int argc, char** argv, Revision revision)
{
    QApplication app(argc, argv);
    InstallDialogTitleFit(app);
    QApplication::setApplicationName(revision == Revision::New ? QStringLiteral("Sonara4_N")
                                                               : QStringLiteral("Sonara4_O"));
    QApplication::setApplicationVersion(QStringLiteral(SONARA4_VERSION));
    InitAppResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sonara4.svg")));

    // Started from the package's menu entry: the user's own working folder, set up on
    // first start from the package's shared files.
    if (QCoreApplication::arguments().contains(QLatin1String(kUserFolderOption))) {
        const PreparedFolder folder =
            PrepareWorkingFolder(QDir::homePath().toStdString(),
                                 PackageShareFolder(QCoreApplication::applicationFilePath().toStdString()));
        if (folder.ok) QDir::setCurrent(QString::fromStdString(folder.folder.string()));
    }

    // A file named on the command line is not read: session files are opened with Open.
    CSonara4App theApp(revision);
    if (!theApp.InitInstance(QDir::currentPath().toStdString())) return 1;
    if (QCoreApplication::arguments().contains(QLatin1String(kQuitAfterFirstPaintOption)))
        new QuitAfterFirstPaint(*theApp.MainFrame());
    return app.exec();
}

}  // namespace sonara4
