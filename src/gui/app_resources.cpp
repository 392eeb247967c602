#include "gui/app_resources.h"

#include <QtCore/QDir>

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

}  // namespace sonara4
