#include "gui/command_icons.h"

namespace sonara4 {

QIcon CommandIcon(const std::string& name)
{
    if (name.empty()) return {};
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromStdString(name)));
}

}  // namespace sonara4
