#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/revision.h"
#include "base/user_prompts.h"
#include "session_report/qt/session_report_dialog.h"

class QWidget;

namespace sonara4 {

// File > "Export Session Report...": the dialog (where to save, the full tables or not), the
// question before an existing file is replaced, the PDF written with a progress box whose
// Cancel leaves no file, and a line for the status bar saying where the report went. The
// dialog and progress steps are replaceable so that the road runs unattended in tests.
class SessionReportExportCommand {
public:
    SessionReportExportCommand();

    // The status line text: "Session report saved to <path>", or why nothing was saved; empty
    // when the dialog was cancelled.
    std::string Export(QWidget* parent, const std::string& sessionPath, Revision revision, IUserPrompts& prompts);

    // The PDF name first offered: the session file's with "-report.pdf" for ".sal".
    static std::string SuggestedPath(const std::string& sessionPath);

    std::function<std::optional<SessionReportChoice>(QWidget* parent, const std::string& suggestedPath)> m_askChoice;
    // Called after each page; false cancels. By default a progress box with Cancel.
    std::function<bool(int printed, int total)> m_progress;
};

}  // namespace sonara4
