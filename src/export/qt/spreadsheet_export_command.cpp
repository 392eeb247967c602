/*
 * Takes an export from the report to an opened file: it checks the report, settles the row range,
 * asks for a path, shows the wait note, writes the file, remembers its folder and opens it. The
 * dialogs and the opener are reached through function members that the constructor fills with the
 * real ones. An empty answer to the interval or path question ends the run before the file is
 * written. A failed opening comes back through a callback, possibly after Export has returned, and
 * leads to OfferFolder.
 */
#include "export/qt/spreadsheet_export_command.h"

#include <QtCore/QCoreApplication>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>

#include "base/translatable_text.h"
#include "export/export_file.h"
#include "export/export_file_name.h"
#include "export/export_folder_setting.h"
#include "export/export_intervals.h"
#include "export/qt/desktop_opener.h"
#include "export/qt/export_interval_dialog.h"
#include "export/qt/export_wait_box.h"

namespace sonara4 {
namespace {

// Qt keeps override cursors on a stack, so each one set needs exactly one restore. The destructor
// does it on every way out of the scope; a copy would restore twice.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

std::string SaveDialogPath(QWidget* parent, const std::string& proposedPath)
{
    // The dialog asks before an existing file is replaced.
    QFileDialog dialog(parent, QCoreApplication::translate("Export", "Export to Excel"),
                       QString::fromStdString(proposedPath),
                       QCoreApplication::translate("Export", "Excel workbook (*.xlsx);;CSV file (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name typed without a suffix: "a" comes back as "a.xlsx", while "a.csv" stays
    // as it is.
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.selectFile(QString::fromStdString(proposedPath));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

// The folder proposed for the next export: the last one used while it is still there,
// else the working folder.
std::string ProposedFolder(const SpreadsheetExportRequest& request)
{
    std::error_code ec;
    const std::string last = request.settingsPath.empty() ? std::string() : ReadExportFolder(request.settingsPath);
    // With ec passed, a folder that is gone or cannot be read gives false instead of an exception.
    if (!last.empty() && std::filesystem::is_directory(last, ec)) return last;
    return request.folder;
}

// "/data/a.xlsx" gives "/data"; a bare "a.xlsx" has no parent and gives ".", the current folder.
std::string FolderOf(const std::string& path)
{
    const std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

}  // namespace

SpreadsheetExportCommand::SpreadsheetExportCommand()
{
    m_chooseInterval = ChooseExportInterval;
    m_chooseSavePath = SaveDialogPath;
    m_open = [](const std::string& path, QWidget* parent, Failed failed) { OpenWithDesktop(path, parent, std::move(failed)); };
    m_showMessage = [](QWidget* parent, const std::string& message, bool warning) {
        const QString text = QString::fromStdString(message);
        if (warning) QMessageBox::warning(parent, QStringLiteral("Sonara4"), text);
        else QMessageBox::information(parent, QStringLiteral("Sonara4"), text);
    };
    m_askYesNo = [](QWidget* parent, const std::string& question) {
        return QMessageBox::question(parent, QStringLiteral("Sonara4"), QString::fromStdString(question)) == QMessageBox::Yes;
    };
}

SpreadsheetExportCommand::~SpreadsheetExportCommand() = default;

std::optional<std::string> SpreadsheetExportCommand::Export(QWidget* parent, const SpreadsheetExportRequest& request)
{
    if (!request.report) return std::nullopt;
    const Report& report = *request.report;
    // These kinds end without a message, unlike a report of another kind that has no values.
    if (report.kind == ReportKind::SingleData || report.kind == ReportKind::None) return std::nullopt;
    if (ExportValueCount(report) == 0) {
        m_showMessage(parent, UiText("Message", "The report holds no values to export."), true);
        return std::nullopt;
    }
    RowRange range = WholeExportRange(report);
    if (ExportNeedsInterval(report)) {
        m_showMessage(parent, kIntervalNeededText, false);
        const auto chosen = m_chooseInterval(parent, report);
        if (!chosen) return std::nullopt;
        range = *chosen;
    }
    const std::string name = ExportFileName(request.sessionPath, request.reportNumber, report.kind);
    const std::string path = m_chooseSavePath(parent, FreeExportPath(ProposedFolder(request), name));
    if (path.empty()) return std::nullopt;

    // The box is made once and reused. The QPointer turns null when Qt deletes the box, for
    // instance along with its parent, and the next export then makes a new one.
    if (!m_waitBox) m_waitBox = new ExportWaitBox(parent);
    m_waitBox->show();
    m_waitBox->raise();
    // The write below holds up the event loop until it returns, so the box gets its chance to be
    // painted here.
    QCoreApplication::processEvents();

    std::string error;
    bool written = false;
    {
        // Ends with this block, so the normal cursor is back before a message about a failed write
        // appears.
        WaitCursor wait;
        // The save dialog has asked before an existing file is replaced.
        const ExportFormat format = ExportFormatOf(path) == ExportFormat::Unknown ? ExportFormat::Xlsx : ExportFormatOf(path);
        written = WriteExportFile({&report, range}, path, format, {true, {request.sessionPath}}, error);
    }
    if (!written) {
        m_showMessage(parent, UiText("Message", "The report could not be exported.") + "\n" + error, true);
        return std::nullopt;
    }
    // Reached only after a successful write: a cancelled or failed export leaves the remembered
    // folder alone.
    if (!request.settingsPath.empty()) WriteExportFolder(request.settingsPath, FolderOf(path));
    // The callback may run after the parent is destroyed; owner is then null rather than dangling.
    // It also uses this, so the command must still exist at that time.
    QPointer<QWidget> owner(parent);
    m_open(path, parent, [this, owner, path](const std::string& why) { OfferFolder(owner, path, why); });
    return path;
}

void SpreadsheetExportCommand::OfferFolder(QWidget* parent, const std::string& path, const std::string& why)
{
    const std::string folder = FolderOf(path);
    const std::string question =
        FillArgs(UiText("Message", "The workbook is saved as\n%1\nbut it could not be opened: %2.\n\n"
                                   "Show the folder that holds it?"),
                 {path, why});
    if (!m_askYesNo(parent, question)) return;
    QPointer<QWidget> owner(parent);
    // A folder that cannot be shown ends in a plain message, not in another offer, so the two
    // steps cannot go round in circles.
    m_open(folder, parent, [this, owner, folder](const std::string& whyNot) {
        m_showMessage(owner, FillArgs(UiText("Message", "The folder %1 could not be shown: %2."), {folder, whyNot}),
                      true);
    });
}

}  // namespace sonara4
