/*
 * Finds a command's toolbar picture by looking its number up in a fixed table, then prefers the
 * program's own drawing to the style's standard icon.
 */
#include "app/qt/command_icons.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include "app/command_ids.h"

namespace sonara4 {

namespace {

struct IconName {
    int id;
    const char* file;
    QStyle::StandardPixmap fallback;
};

// Two commands may share a picture, as the two copy commands do, but a command needs only one row:
// the search ends at the first match.
constexpr IconName kIcons[] = {
    {ID_FILE_OPEN, "open", QStyle::SP_DialogOpenButton},
    {ID_FILE_SAVE_AS, "save_as", QStyle::SP_DialogSaveButton},
    {ID_CLEAR, "clear", QStyle::SP_TrashIcon},
    {ID_CONNECT, "connect", QStyle::SP_MediaPlay},
    {ID_DISCONNECT, "disconnect", QStyle::SP_MediaStop},
    {ID_DOWNLOAD, "download", QStyle::SP_ArrowDown},
    {ID_HISTORY_TABLE, "history_table", QStyle::SP_FileDialogDetailedView},
    {ID_HISTORY_GRAPH, "history_graph", QStyle::SP_FileDialogContentsView},
    {ID_STATISTIC_TABLE, "statistic_table", QStyle::SP_FileDialogListView},
    {ID_STATISTIC_GRAPH, "statistic_graph", QStyle::SP_FileDialogInfoView},
    {ID_SPECTRUM_TABLE, "spectrum_table", QStyle::SP_FileDialogListView},
    {ID_SPECTRUM_GRAPH, "spectrum_graph", QStyle::SP_FileDialogInfoView},
    {ID_ZOOM_IN, "zoom_in", QStyle::SP_ArrowUp},
    {ID_ZOOM_OUT, "zoom_out", QStyle::SP_ArrowDown},
    {ID_EXPORT_EXCEL, "export", QStyle::SP_FileLinkIcon},
    {ID_COPY_CLIPBOARD_N, "copy", QStyle::SP_FileIcon},
    {ID_COPY_CLIPBOARD_O, "copy", QStyle::SP_FileIcon},
    {ID_COMMENTS, "comments", QStyle::SP_FileDialogDetailedView},
    {ID_FILE_PRINT, "print", QStyle::SP_ComputerIcon},
    {ID_HANDBOOK, "handbook", QStyle::SP_DialogHelpButton},
};

}  // namespace

QIcon CommandIcon(int id)
{
    for (const IconName& icon : kIcons) {
        if (icon.id != id) continue;
        // The ":/" prefix addresses Qt's built-in resources, so "open" becomes ":/icons/open.svg".
        const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon.file));
        // Tested first because a QIcon made from a missing file raises no error, and the fallback
        // would never be reached.
        if (QFile::exists(path)) return QIcon(path);
        return QApplication::style()->standardIcon(icon.fallback);
    }
    // A command without a row gets a null icon.
    return {};
}

}  // namespace sonara4
