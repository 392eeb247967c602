#pragma once

#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/export_rows.h"
#include "data/report_kind.h"

class QWidget;

namespace sonara4 {

class ExportWaitBox;

// What "Export to Excel" exports: the report shown (its kind and values), the session
// file and report number that name the workbook, the working folder proposed for it and
// the settings file that remembers the folder of the last export.
struct SpreadsheetExportRequest {
    const Report* report = nullptr;
    std::string sessionPath;
    int reportNumber = 0;
    std::string folder;
    std::string settingsPath;
};

// The "Export to Excel" command: asks for an interval when the table holds more values
// than one export takes, asks where to save (proposing a name that says session and
// report, in the folder of the last export), shows the wait box, writes the workbook and
// opens it in the user's spreadsheet program. Where none opens it, the user is told where
// the file is and offered its folder. The dialog steps are replaceable so that the road
// runs unattended in tests.
class SpreadsheetExportCommand {
public:
    using Failed = std::function<void(const std::string& why)>;

    SpreadsheetExportCommand();
    ~SpreadsheetExportCommand();

    // The path written, or nothing (nothing to export, cancelled, or failed with a message).
    std::optional<std::string> Export(QWidget* parent, const SpreadsheetExportRequest& request);

    ExportWaitBox* WaitBox() const { return m_waitBox; }

    std::function<std::optional<RowRange>(QWidget* parent, const Report& report)> m_chooseInterval;
    // The save dialog: the path chosen (an existing file the user agreed to replace), or
    // an empty text on Cancel.
    std::function<std::string(QWidget* parent, const std::string& proposedPath)> m_chooseSavePath;
    // Opens a file or folder in the desktop's program for it; calls failed (maybe later)
    // when nothing opens it.
    std::function<void(const std::string& path, QWidget* parent, Failed failed)> m_open;
    std::function<void(QWidget* parent, const std::string& message, bool warning)> m_showMessage;
    std::function<bool(QWidget* parent, const std::string& question)> m_askYesNo;

private:
    // Nothing opened the workbook at path: says so and offers to show its folder.
    void OfferFolder(QWidget* parent, const std::string& path, const std::string& why);

    QPointer<ExportWaitBox> m_waitBox;
};

}  // namespace sonara4
