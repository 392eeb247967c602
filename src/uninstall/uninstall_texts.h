#pragma once

#include <string>

#include "uninstall/removal_rules.h"

namespace sonara4 {

namespace uninstall_text {
inline constexpr const char* kCaption = "Uninstall Sonara4";
inline constexpr const char* kQuestion = "Are you sure you want to Uninstall Sonara4 ?";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Annulla";
inline constexpr const char* kComplete = "Uninstall Complete.\r\nPlease remove Sonara4 Folder manually.";
}  // namespace uninstall_text

// The closing message: "Uninstall Complete." with the number of list lines left alone when
// there are any, or why nothing was removed when the folder has no uninstall list.
std::string UninstallReport(const UninstallResult& result, const std::string& installFolder);

}  // namespace sonara4
