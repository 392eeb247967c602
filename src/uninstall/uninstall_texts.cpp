/*
 * Builds the uninstaller's messages in English or Italian from an UninstallResult. UninstallReport
 * picks one of three forms: the list could not be read, everything is gone, or some things are
 * still installed. The last two may be followed by the list lines that were left alone. Lines
 * within a message are parted by "\r\n", and the %1 and %2 places are filled by FormatText.
 */
#include "uninstall/uninstall_texts.h"

#include <cerrno>
#include <cstdio>

#include "base/file_problem.h"
#include "setup/install_plan.h"
#include "setup/install_record.h"
#include "setup/uninstall_list.h"

namespace sonara4 {

namespace {

// Filled by position, so the strings must keep the order of the fields in UninstallTexts. Nearly
// all fields have the same type, and a swapped pair would compile and show the wrong text.
const UninstallTexts kEnglish{
    "Uninstall Sonara4",
    "Are you sure you want to Uninstall Sonara4 ?",
    "OK",
    "Cancel",
    "Uninstall Complete.",
    "Please remove the folder %1 manually.",
    "Uninstall not complete.\r\nThese are still installed:",
    "not named in %1",
    "The uninstaller and its menu entry stay, so that you can run it again.",
    "%1 was not found in %2.",
    "%1: larger than %2 KiB, not an uninstall list",
    "Nothing was removed.",
    "%1 %2 named files outside the Sonara4 folder and its entries, or held control characters:\r\n"
    "they were left alone:",
    "line of",
    "lines of",
    "... and %1 more",
};

// Same order and same %1 and %2 places as the English table, since the code fills both with the
// same arguments.
const UninstallTexts kItalian{
    "Disinstallazione di Sonara4",
    "Volete davvero disinstallare Sonara4 ?",
    "OK",
    "Annulla",
    "Disinstallazione completata.",
    "Rimuovete a mano la cartella %1.",
    "Disinstallazione non completata.\r\nSono ancora installati:",
    "non elencato in %1",
    "Il programma di disinstallazione e la sua voce di menu restano, così potete eseguirlo di nuovo.",
    "%1 non si trova in %2.",
    "%1: più grande di %2 KiB, non è un elenco di disinstallazione",
    "Non è stato rimosso nulla.",
    "%1 %2 nominano file fuori dalla cartella di Sonara4 e dalle sue voci, o contengono caratteri di "
    "controllo:\r\nsono stati lasciati dove sono:",
    "riga di",
    "righe di",
    "... e altre %1",
};

constexpr std::size_t kShownSkippedLines = 10;
constexpr std::size_t kShownLineLength = 200;

// A list line as text a user can read: control bytes as \xNN, a long line shortened.
std::string Printable(const std::string& line)
{
    // The cut counts bytes of the line before escaping, so a line full of control bytes can grow
    // to four times that length.
    std::string out;
    for (const char c : line.substr(0, kShownLineLength)) {
        // Unsigned, because a plain char may be negative: bytes of 0x80 and above, as in UTF-8
        // letters, would then pass for control bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // An escape takes four characters and the closing NUL, for example \x1b.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return line.size() > kShownLineLength ? out + "..." : out;
}

std::string ListProblem(const UninstallResult& result, const std::string& installFolder, const UninstallTexts& t)
{
    const std::string list = installFolder + "/" + kUninstallListName;
    // A missing list and one over the size limit have texts of their own; other errno values go to
    // the general file problem line.
    if (result.listError == ENOENT) return FormatText(t.listNotFound, kUninstallListName, installFolder);
    if (result.listError == EFBIG)
        return FormatText(t.listTooLarge, list, std::to_string(kMaxUninstallListBytes / 1024));
    return FileProblemLine(list, result.listError);
}

std::string SkippedLines(const UninstallResult& result, const UninstallTexts& t)
{
    const std::size_t count = result.skipped.size();
    // With 12 skipped lines, %1 becomes "12 lines of", ten lines are shown and the last line says
    // that 2 more follow.
    std::string text = "\r\n\r\n" + FormatText(t.skippedLines, std::to_string(count) + " " +
                                                                   (count == 1 ? t.line : t.lines),
                                               kUninstallListName);
    for (std::size_t i = 0; i < count && i < kShownSkippedLines; ++i) text += "\r\n" + Printable(result.skipped[i]);
    if (count > kShownSkippedLines) text += "\r\n" + FormatText(t.more, std::to_string(count - kShownSkippedLines));
    return text;
}

std::string LeftInstalledText(const UninstallResult& result, const UninstallTexts& t)
{
    std::string text = t.notComplete;
    for (const LeftInstalled& left : result.left) {
        // An error of 0 means that no removal was refused: the thing is installed, but the list
        // does not name it.
        text += "\r\n" + (left.error ? FileProblemLine(left.path, left.error)
                                     : left.path + ": " + FormatText(t.notListed, kUninstallListName));
    }
    return text + "\r\n" + t.staysForRerun;
}

}  // namespace

const UninstallTexts& UninstallTextsFor(SetupLanguage language)
{
    return language == SetupLanguage::Italian ? kItalian : kEnglish;
}

SetupLanguage InstalledLanguage(const std::filesystem::path& installFolder)
{
    // Has to be called before a removal, which may delete the record; after that the answer would
    // be English whatever the installation spoke.
    return ReadInstallRecord(installFolder / kInstallRecordName).language.value_or(SetupLanguage::English);
}

std::string UninstallReport(const UninstallResult& result, const std::string& installFolder, SetupLanguage language)
{
    const UninstallTexts& t = UninstallTextsFor(language);
    // Tested first: without a list nothing is recorded as left, and the empty vector would
    // otherwise read as a complete removal.
    if (!result.listFound) return ListProblem(result, installFolder, t) + "\r\n" + t.nothingRemoved;
    std::string text = result.left.empty()
                           ? std::string(t.complete) + "\r\n" + FormatText(t.removeManually, installFolder)
                           : LeftInstalledText(result, t);
    if (!result.skipped.empty()) text += SkippedLines(result, t);
    return text;
}

}  // namespace sonara4
