#include "data/session_file_commands.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/text_file_writer.h"
#include "base/text_line_reader.h"
#include "base/text_pos.h"

namespace sonara4 {

using text::Contains;

namespace {

constexpr int kSelectedCopyBuffer = 256;  // line buffer of the selected-reports copy

// The extension of the file name (after its last dot), or empty.
std::string ExtensionOf(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// Copies source into the temporary file of replacement byte for byte. The replacement's
// text writer is open on the same file but writes nothing, so its Commit only forces the
// file to disk and renames it.
bool CopyBytesInto(const std::string& source, AtomicFileReplacement& replacement)
{
    TextLineReader probe;  // refuses directories and unreadable paths
    if (!probe.Open(source)) return false;
    probe.Close();
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) return false;
    std::FILE* out = std::fopen(replacement.TemporaryPath().c_str(), "r+b");
    if (!out) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char block[64 * 1024];
    while (true) {
        const std::size_t n = std::fread(block, 1, sizeof block, in);
        if (n > 0 && std::fwrite(block, 1, n, out) != n) ok = false;
        if (n < sizeof block) break;
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (std::fflush(out) != 0 || ::fsync(fileno(out)) != 0) ok = false;
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

}  // namespace

std::string ModelOfBanner(const std::string& line)
{
    if (Contains(line, "SL4410")) return "SL4410";
    if (Contains(line, "SL4420")) return "SL4420";
    return {};
}

std::string ReadSessionModel(const std::string& path)
{
    TextLineReader file;
    std::string line;
    if (!file.Open(path) || !file.ReadLine(line)) return {};
    return ModelOfBanner(line);
}

OpenedSession OpenSessionFile(const std::string& path, IUserPrompts& prompts)
{
    OpenedSession opened;
    opened.path = path;
    if (ExtensionOf(path) != kSessionExtension) {
        opened.status = OpenStatus::WrongName;
        prompts.ShowMessage("Wrong file name", MessageIcon::None);
        return opened;
    }
    TextLineReader file;
    if (!file.Open(path)) {
        opened.status = OpenStatus::Unreadable;
        prompts.ShowMessage("ERROR: Unable to open selected file.", MessageIcon::Exclamation);
        return opened;
    }
    std::string banner;
    file.ReadLine(banner);
    opened.model = ModelOfBanner(banner);
    if (opened.model.empty()) {
        opened.status = OpenStatus::NoModel;
        prompts.ShowMessage("ERROR: Instrument type not found in selected file", MessageIcon::Exclamation);
        return opened;
    }
    opened.status = OpenStatus::Opened;
    opened.title = std::filesystem::path(path).stem().string();
    opened.windowTitle = "Sonara4 - " + opened.model + "  " + opened.title;
    return opened;
}

bool SaveSessionCopy(const std::string& sessionPath, const std::string& dest, IUserPrompts& prompts)
{
    AtomicFileReplacement replacement(dest);
    if (sessionPath.empty() || !replacement.Open() || !CopyBytesInto(sessionPath, replacement) ||
        !replacement.Commit()) {
        prompts.ShowMessage("Error : File not saved.", MessageIcon::Exclamation);
        return false;
    }
    return true;
}

bool SaveSelectedReports(const std::string& sessionPath, const std::string& dest,
                         const std::vector<std::string>& selectedRowTexts, IUserPrompts& prompts)
{
    TextLineReader source;
    AtomicFileReplacement replacement(dest);
    if (!source.Open(sessionPath) || !replacement.Open()) {
        prompts.ShowMessage("ERROR: Unable to open sorg. file or dest. file", MessageIcon::None);
        return false;
    }
    TextFileWriter& out = replacement.Writer();
    std::string line;
    auto next = [&] { return source.ReadLine(line, kSelectedCopyBuffer); };

    // The banner, the comments block and anything else before the first section.
    bool more = next();
    while (more && !Contains(line, "Section")) {
        out.Write(line);
        more = next();
    }

    int k = 1;
    for (const std::string& rowText : selectedRowTexts) {
        const std::string wanted = text::Remove(rowText, ' ');
        while (more && !Contains(text::SpaceFree(line), wanted)) more = next();
        if (!more) break;  // the file does not hold this section (or any later one)
        char header[32];
        std::snprintf(header, sizeof header, "Section:%d\r\n", k++);
        out.Write(header);
        more = next();
        while (more && !Contains(line, "Section")) {
            out.Write(line);
            more = next();
        }
    }
    source.Close();
    if (!replacement.Commit()) {
        prompts.ShowMessage("ERROR: Unable to open sorg. file or dest. file", MessageIcon::None);
        return false;
    }
    return true;
}

bool ConfirmSaveSelected(IUserPrompts& prompts)
{
    return prompts.AskYesNo("Confirm save only selected Report ?");
}

bool AskSaveBeforeClear(IUserPrompts& prompts)
{
    return prompts.AskYesNo("Do you want to save current data before starting new session ?");
}

}  // namespace sonara4
