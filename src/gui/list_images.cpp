/*
 * Fills a static table of icons on the first call and hands out copies, which share their data as
 * QIcon does.
 */
#include "gui/list_images.h"

#include <array>

namespace sonara4 {

QIcon ListImage(int index)
{
    static std::array<QIcon, 7> images;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        for (int i = 0; i < static_cast<int>(images.size()); ++i)
            images[static_cast<size_t>(i)] = QIcon(QStringLiteral(":/images/list_%1.svg").arg(i));
    }
    // An index such as -1 or 7 gives a null icon.
    if (index < 0 || index >= static_cast<int>(images.size())) return {};
    return images[static_cast<size_t>(index)];
}

}  // namespace sonara4
