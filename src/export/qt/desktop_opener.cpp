#include "export/qt/desktop_opener.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace sonara4 {
namespace {

constexpr int kWaitForOpenerMs = 5000;

// A reason in the user's language.
std::string Words(const char* text) { return QCoreApplication::translate("DesktopOpener", text).toStdString(); }

// What xdg-open's exit code says.
std::string OpenerFailure(int exitCode)
{
    switch (exitCode) {
    case 2: return Words(QT_TRANSLATE_NOOP("DesktopOpener", "the file is not there"));
    case 3: return Words(QT_TRANSLATE_NOOP("DesktopOpener", "no program is installed to open it"));
    case 4: return Words(QT_TRANSLATE_NOOP("DesktopOpener", "the program could not open it"));
    default:
        return QCoreApplication::translate("DesktopOpener", "the desktop's opener failed (exit code %1)")
            .arg(exitCode)
            .toStdString();
    }
}

}  // namespace

void OpenWithDesktop(const std::string& path, QObject* context, std::function<void(const std::string& why)> failed)
{
    // The process deletes itself when it ends.
    auto* opener = new QProcess(QCoreApplication::instance());
    QPointer<QObject> watched(context);
    const bool hadContext = context != nullptr;
    auto report = std::make_shared<std::function<void(const std::string&)>>(std::move(failed));
    auto tell = [report, watched, hadContext](const std::string& why) {
        if (!*report || (hadContext && !watched)) return;
        const auto once = std::move(*report);
        *report = nullptr;
        once(why);
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, tell](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        tell(Words(QT_TRANSLATE_NOOP("DesktopOpener", "no desktop opener (xdg-open) is installed")));
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, tell](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit) tell(Words(QT_TRANSLATE_NOOP("DesktopOpener", "the desktop's opener stopped")));
        else if (exitCode != 0) tell(OpenerFailure(exitCode));
        opener->deleteLater();
    });
    // Still running: a program has the file, and no failure is told after that. The
    // process is let go of, so that quitting this program never stops the one it started.
    QTimer::singleShot(kWaitForOpenerMs, opener, [opener, report] {
        *report = nullptr;
        opener->setParent(nullptr);
    });
    // Its messages are kept off the terminal; the user is told in words of this program.
    opener->setProcessChannelMode(QProcess::MergedChannels);
    opener->start(QStringLiteral("xdg-open"), {QString::fromStdString(path)});
}

}  // namespace sonara4
