#pragma once

#include <string>

#include "uninstall/removal_rules.h"

namespace sonara4 {

namespace uninstall_text {
inline constexpr const char* kCaption = "Uninstall Sonara4";
inline constexpr const char* kQuestion = "Are you sure you want to Uninstall Sonara4 ?";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Annulla";
inline constexpr const char* kComplete = "Uninstall Complete.";
}  // namespace uninstall_text

// The closing message, naming paths: "Uninstall Complete." with the folder to remove by
// hand; or what is still installed and why; or why the list could not be read (nothing was
// removed then). Lines of the list that were left alone are shown, as far as they go.
std::string UninstallReport(const UninstallResult& result, const std::string& installFolder);

}  // namespace sonara4
