/*
 * Takes an export from the question to the status line: Export gets a choice, settles whether an
 * existing file may be replaced, and hands the path and options to WriteSessionReportPdf. Two
 * public callbacks decide how much the user sees. The constructor fills m_askChoice with the
 * dialog, while m_progress starts empty, which makes Export build its own progress box.
 */
#include "session_report/qt/session_report_export_command.h"

#include <QApplication>
#include <QProgressDialog>
#include <filesystem>
#include <memory>

#include "base/translatable_text.h"
#include "print/qt/list_printer.h"
#include "session_report/qt/session_report_pdf.h"

namespace sonara4 {

SessionReportExportCommand::SessionReportExportCommand()
{
    m_askChoice = [](QWidget* parent, const std::string& suggestedPath) -> std::optional<SessionReportChoice> {
        SessionReportDialog dialog(parent, QString::fromStdString(suggestedPath));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    };
}

std::string SessionReportExportCommand::SuggestedPath(const std::string& sessionPath)
{
    // Without an argument replace_extension drops just the last extension, so "/data/night.v2.sal"
    // becomes "/data/night.v2-report.pdf". The folder is kept, which puts the report beside the
    // session file.
    std::filesystem::path path(sessionPath);
    path.replace_extension();
    return path.string() + "-report.pdf";
}

std::string SessionReportExportCommand::Export(QWidget* parent, const std::string& sessionPath, Revision revision,
                                               IUserPrompts& prompts)
{
    const std::optional<SessionReportChoice> choice = m_askChoice(parent, SuggestedPath(sessionPath));
    if (!choice || choice->path.empty()) return {};
    // The error_code overload keeps exists from throwing; a path that cannot be examined counts as
    // absent and brings no question.
    std::error_code ignored;
    if (std::filesystem::exists(choice->path, ignored) &&
        !prompts.AskYesNo(FillArgs(UiText("Message", "%1 already exists.\nDo you want to replace it?"), {choice->path})))
        return UiText("Message", "The session report was not saved.");

    SessionReportOptions options;
    options.withTables = choice->withTables;
    options.revision = revision;
    options.pdf.output.replaceExisting = true;  // asked above
    options.pdf.output.inputs = {sessionPath};
    options.time = CurrentPrintTime();

    std::unique_ptr<QProgressDialog> box;
    PrintProgress progress = m_progress;
    if (!progress) {
        // A range of 0 to 0 shows a busy bar, since the number of pages is not known before the
        // layout is done.
        box = std::make_unique<QProgressDialog>(QString::fromStdString(UiText("Message", "Writing the session report...")),
                                                QString::fromStdString(UiText("Message", "Cancel")),
                                                0, 0, parent);
        box->setWindowTitle(QString::fromStdString(UiText("Message", "Export Session Report")));
        box->setWindowModality(Qt::WindowModal);
        box->setMinimumDuration(0);
        box->show();
        QApplication::processEvents();
        // Holds box by reference, so box has to outlive the write below. The maximum is set before
        // the value because the first call is where the total arrives.
        progress = [&box](int printed, int total) {
            box->setMaximum(total);
            box->setValue(printed);
            box->setLabelText(QString::fromStdString(UiText("Message", "Writing the session report: page %1 of %2"))
                                  .arg(printed)
                                  .arg(total));
            // A click on Cancel must be processed before wasCanceled can see it; the writing runs
            // on this same thread.
            QApplication::processEvents();
            return !box->wasCanceled();
        };
    }
    bool cancelled = false;
    // WriteSessionReportPdf returns false for a cancel and for a failure alike. The flag tells the
    // two apart afterwards.
    const PrintProgress told = [&](int printed, int total) {
        cancelled = !progress(printed, total);
        return !cancelled;
    };
    std::string error;
    const bool written = WriteSessionReportPdf(sessionPath, choice->path, options, told, prompts, error);
    // Closes the box before an error message can appear, so that the message does not compete with
    // a modal window.
    box.reset();
    if (written) return FillArgs(UiText("Message", "Session report saved to %1"), {choice->path});
    if (cancelled) return UiText("Message", "Session report cancelled: nothing was saved.");
    if (!error.empty()) prompts.ShowMessage(error, MessageIcon::Error);
    return UiText("Message", "The session report was not saved.");
}

}  // namespace sonara4
