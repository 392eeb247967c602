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

// What "Export to Excel" exports: the report shown (its kind and values), and the session
// file and report number that name the workbook, written into folder.
struct SpreadsheetExportRequest {
    const Report* report = nullptr;
    std::string sessionPath;
    int reportNumber = 0;
    std::string folder;
};

// The "Export to Excel" command: asks for an interval when the table holds more values
// than one export takes, shows the wait box, writes the workbook under a name that says
// session and report (never replacing a file) and opens it in the user's spreadsheet
// program; where none opens it, the user is told where the file is. The dialog steps are
// replaceable so that the road runs unattended in tests.
class SpreadsheetExportCommand {
public:
    SpreadsheetExportCommand();
    ~SpreadsheetExportCommand();

    // The path written, or nothing (nothing to export, cancelled, or failed with a message).
    std::optional<std::string> Export(QWidget* parent, const SpreadsheetExportRequest& request);

    ExportWaitBox* WaitBox() const { return m_waitBox; }

    std::function<std::optional<RowRange>(QWidget* parent, int tableRows)> m_chooseInterval;
    std::function<bool(const std::string& path)> m_openFile;
    std::function<void(QWidget* parent, const std::string& message, bool warning)> m_showMessage;

private:
    QPointer<ExportWaitBox> m_waitBox;
};

}  // namespace sonara4
