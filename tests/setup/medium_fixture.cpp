/*
 * Gives each test a copy of the built medium and a home below a temporary folder, with helpers
 * that read and compare files. The constructor prepares both, and Choice and user describe them in
 * the form the planner takes. Without a built medium there is only the home, and Available tells
 * the tests to skip.
 */
#include "medium_fixture.h"

#include <algorithm>
#include <fstream>

namespace sonara4::testing {

namespace fs = std::filesystem;

namespace {

#ifdef SONARA4_MEDIUM_DIR
const fs::path kBuiltMedium = SONARA4_MEDIUM_DIR;
#else
// The empty path makes Available false.
const fs::path kBuiltMedium;
#endif

// Copies the medium; the two program builds are linked to, not copied.
void CopyMedium(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    // A folder is visited before what it holds, so the target's parent exists in time.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.path().filename() == "Sonara4" || entry.path().filename() == "setupsa4") {
            // A relative target would be looked up from the link's own folder, so the built medium
            // has to be given as an absolute path.
            fs::create_symlink(entry.path(), target);
        } else {
            fs::copy_file(entry.path(), target);
        }
    }
}

}  // namespace

bool MediumAndHome::Available() { return !kBuiltMedium.empty() && fs::is_directory(kBuiltMedium / "data"); }

MediumAndHome::MediumAndHome()
{
    fs::create_directories(home());
    if (Available()) CopyMedium(kBuiltMedium, medium());
}

UserFolders MediumAndHome::user() const
{
    return {home(), home() / ".local/share/applications", home() / "Scrivania", home() / ".local/share/mime/packages"};
}

InstallChoice MediumAndHome::Choice(Revision revision, SetupLanguage language) const
{
    InstallChoice choice;
    choice.revision = revision;
    choice.language = language;
    choice.sourceFolder = medium();
    choice.baseFolder = DefaultBaseFolder(home());
    choice.user = user();
    return choice;
}

std::vector<std::string> Lines(const fs::path& file)
{
    // A file that cannot be opened gives no lines, just as an empty one does.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string FileText(const fs::path& file)
{
    return ReadBytes(file.string());
}

bool SameBytes(const fs::path& a, const fs::path& b)
{
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    // The streams are tested first because file_size throws for a missing file.
    if (!fa || !fb || fs::file_size(a) != fs::file_size(b)) return false;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    // A file of 100000 bytes is read as 65536 and then 34464; the short read ends the loop after
    // its bytes are compared.
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
    }
    return true;
}

}  // namespace sonara4::testing
