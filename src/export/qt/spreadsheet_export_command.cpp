#include "export/qt/spreadsheet_export_command.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "export/export_file.h"
#include "export/export_file_name.h"
#include "export/qt/export_interval_dialog.h"
#include "export/qt/export_wait_box.h"

namespace sonara4 {
namespace {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

SpreadsheetExportCommand::SpreadsheetExportCommand()
{
    m_chooseInterval = ChooseExportInterval;
    m_openFile = [](const std::string& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))); };
    m_showMessage = [](QWidget* parent, const std::string& message, bool warning) {
        const QString text = QString::fromStdString(message);
        if (warning) QMessageBox::warning(parent, QStringLiteral("Sonara4"), text);
        else QMessageBox::information(parent, QStringLiteral("Sonara4"), text);
    };
}

SpreadsheetExportCommand::~SpreadsheetExportCommand() = default;

std::optional<std::string> SpreadsheetExportCommand::Export(QWidget* parent, const SpreadsheetExportRequest& request)
{
    if (!request.report) return std::nullopt;
    const Report& report = *request.report;
    if (report.kind == ReportKind::SingleData || report.kind == ReportKind::None) return std::nullopt;
    if (ExportValueCount(report) == 0) {
        m_showMessage(parent, "The report holds no values to export.", true);
        return std::nullopt;
    }
    const ReportRows& rows = report.rows;
    RowRange range = WholeExportRange(report);
    {
        WaitCursor wait;
        if (ExportNeedsInterval(report)) {
            m_showMessage(parent, "Excel process max 30000 datas.\nPlease select an interval to export", false);
            const auto chosen = m_chooseInterval(parent, static_cast<int>(rows.size()));
            if (!chosen) return std::nullopt;
            range = *chosen;
        }
    }
    if (!m_waitBox) m_waitBox = new ExportWaitBox(parent);
    m_waitBox->show();
    m_waitBox->raise();
    QCoreApplication::processEvents();

    std::string path;
    std::string error;
    bool written = false;
    {
        WaitCursor wait;
        path = FreeExportPath(request.folder, ExportFileName(request.sessionPath, request.reportNumber, report.kind));
        written = WriteExportFile({&report, range}, path, false, error);
    }
    if (!written) {
        m_showMessage(parent, "The report could not be exported.\n" + error, true);
        return std::nullopt;
    }
    if (!m_openFile(path))
        m_showMessage(parent, "The workbook is saved as\n" + path + "\nNo spreadsheet program could be started to open it.", false);
    return path;
}

}  // namespace sonara4
