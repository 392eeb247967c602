#include "uninstall/uninstall_texts.h"

namespace sonara4 {

std::string UninstallReport(const UninstallResult& result, const std::string& installFolder)
{
    if (!result.listFound)
        return "UnInstall_Sonara4.txt was not found in " + installFolder + ".\r\nNothing was removed.";
    std::string text = uninstall_text::kComplete;
    if (result.skipped > 0) {
        text += "\r\n\r\n" + std::to_string(result.skipped) +
                (result.skipped == 1 ? " line" : " lines") +
                " of UnInstall_Sonara4.txt named files outside the Sonara4 folder and its entries:\r\n"
                "they were left alone.";
    }
    if (result.failed > 0) {
        text += "\r\n\r\n" + std::to_string(result.failed) +
                (result.failed == 1 ? " file" : " files") + " could not be removed.";
    }
    return text;
}

}  // namespace sonara4
