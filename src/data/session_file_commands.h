#pragma once

#include <string>
#include <vector>

#include "base/translatable_text.h"
#include "base/user_prompts.h"

namespace sonara4 {

// The file logic of the main window's session commands: Open, Save as (whole copy or the
// selected reports only) and the save step of Clear. The desktop program shows the file
// dialogs and updates its windows; everything that decides something is here. Every write
// of a session file goes through AtomicFileReplacement: the target is replaced as a whole,
// only when it is a regular file, and never when it is the file being read.

inline constexpr const char* kSessionExtension = "sal";

enum class OpenStatus {
    Opened,      // the banner names a known model
    WrongName,   // extension is not exactly "sal": nothing changes
    Unreadable,  // the file cannot be opened: m_strSessionFile keeps the path
    NoModel      // the banner names no known model: m_strSessionFile keeps the path
};

struct OpenedSession {
    OpenStatus status = OpenStatus::WrongName;
    std::string path;
    std::string model;        // "SL4410" or "SL4420" when opened
    std::string title;        // file name without folder and extension
    std::string windowTitle;  // "Sonara4 - <model>  <title>" when opened
};

// The model named in a banner line: "SL4410" when it contains that text, else "SL4420"
// when it contains that one, else empty.
std::string ModelOfBanner(const std::string& line);

// The model found in the first line of a session file (as Open reads it), or empty when
// the file cannot be read or its banner names no known model.
std::string ReadSessionModel(const std::string& path);

// Open, after the open dialog: checks the extension, opens the file and finds the model
// in its banner. Shows "Wrong file name", "ERROR: Unable to open selected file." or
// "ERROR: Instrument type not found in selected file".
OpenedSession OpenSessionFile(const std::string& path, IUserPrompts& prompts);

// Copies the session file to dest byte for byte, replacing dest (the file dialog asked
// before). Shows
// "Error : File not saved." and returns false on failure; dest is then unchanged.
// On success Save as makes dest the session file; Clear goes on clearing.
bool SaveSessionCopy(const std::string& sessionPath, const std::string& dest, IUserPrompts& prompts);

// Save as of the selected reports only: writes to dest the lines before the first
// section, then each selected section renumbered 1, 2, 3 ... in file order.
// selectedRowTexts are the texts of the selected report list section rows in increasing
// row order ("Section: 2", ...). Shows
// "ERROR: Unable to open sorg. file or dest. file" when either file cannot be opened.
// A selected section that the file does not hold is left out. replaceExisting: whether an
// existing dest may be replaced (the file dialog asked, or --force).
bool SaveSelectedReports(const std::string& sessionPath, const std::string& dest,
                         const std::vector<std::string>& selectedRowTexts, IUserPrompts& prompts,
                         bool replaceExisting = true);

// The question Save as asks before saving only the selected reports (when more than one report is selected).
bool ConfirmSaveSelected(IUserPrompts& prompts);

// The question Clear asks first, and a new download over one not saved elsewhere.
inline constexpr const char* kSaveBeforeNewSessionQuestion =
    SONARA4_TR_NOOP("Message", "Do you want to save current data before starting new session ?");

// The question Clear asks first; on Yes the caller shows the save dialog and, on OK,
// calls SaveSessionCopy, clearing only when that succeeds.
bool AskSaveBeforeClear(IUserPrompts& prompts);

}  // namespace sonara4
