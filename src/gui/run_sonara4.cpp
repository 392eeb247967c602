#include "gui/run_sonara4.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>

#include "base/qt/dialog_title_fit.h"
#include "gui/sonara4_app.h"
#include "gui/app_resources.h"
#include "app/settings_files.h"
#include "gui/main_frame.h"
#include "gui/program_style.h"
#include "gui/program_translations.h"
#include "gui/quit_after_first_paint.h"
#include "gui/start_up_warm_up.h"
#include "setup/working_folder.h"

namespace sonara4 {
namespace {

// The session file named on the command line (the first argument that is not an option),
// made absolute against the folder the program was started in; empty when none is named.
QString SessionFileArgument(const QStringList& arguments, const QDir& startFolder)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-'))) return QDir::cleanPath(startFolder.absoluteFilePath(arguments[i]));
    return {};
}

}  // namespace

int RunSonara4(int argc, char** argv, Revision revision)
{
    StartUpWarmUp warmUp;
    QApplication app(argc, argv);
    warmUp.ApplicationMade();
    // The thread uses the application object: it ends before the object goes.
    const auto waitForWarmUp = qScopeGuard([&warmUp] { warmUp.Wait(); });
    // The desktop's style (or the one named with -style), with the program's extension arrows.
    UseProgramStyle(QApplication::style()->name());
    InstallDialogTitleFit(app);
    QApplication::setApplicationName(revision == Revision::New ? QStringLiteral("Sonara4_N")
                                                               : QStringLiteral("Sonara4_O"));
    QApplication::setApplicationVersion(QStringLiteral(SONARA4_VERSION));
    InitAppResources();

    const QString sessionFile = SessionFileArgument(QCoreApplication::arguments(), QDir::current());

    // Started from the package's menu entry: the user's own working folder, set up on
    // first start from the package's shared files.
    if (QCoreApplication::arguments().contains(QLatin1String(kUserFolderOption))) {
        const PreparedFolder folder =
            PrepareWorkingFolder(QDir::homePath().toStdString(),
                                 PackageShareFolder(QCoreApplication::applicationFilePath().toStdString()));
        if (folder.ok) QDir::setCurrent(QString::fromStdString(folder.folder.string()));
    }

    // The language: the user's choice in the working folder's Sonara4.ini, else the
    // installer's, else the locale's. It speaks from the first message on.
    ProgramTranslations translations;
    translations.Apply(StartLanguage(QDir::current().filePath(QLatin1String(kSettingsFileName)).toStdString()));

    CSonara4App theApp(revision);
    if (!theApp.InitInstance(QDir::currentPath().toStdString())) return 1;
    theApp.MainFrame()->SetTranslations(&translations);
    // A session file named on the command line (a double-click in the file manager) opens
    // as File > Open opens it, with the same checks and messages.
    if (!sessionFile.isEmpty()) theApp.MainFrame()->OpenSessionFrom(sessionFile.toStdString());
    if (QCoreApplication::arguments().contains(QLatin1String(kQuitAfterFirstPaintOption)))
        new QuitAfterFirstPaint(*theApp.MainFrame());
    // The first paint takes the memory that the warm-up thread has faulted in.
    warmUp.WaitForWindowPixels();
    return app.exec();
}

}  // namespace sonara4
