#include "gui/app_resources.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void InitSonara4Qrc()
{
    Q_INIT_RESOURCE(sonara4);
}

namespace sonara4 {

void InitAppResources()
{
    static const bool done = (InitSonara4Qrc(), true);
    (void)done;
}

void UseProgramIcon()
{
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sonara4.svg")));
}

}  // namespace sonara4
