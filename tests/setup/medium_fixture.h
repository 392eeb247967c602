#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "setup/install_run.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4::testing {

// A copy of the medium the build laid out, that a test may damage, and a home to install
// into. The programs stay where the build put them (the copy links to them).
class MediumAndHome {
public:
    MediumAndHome();
    static bool Available();

    std::filesystem::path medium() const { return m_tmp.path() / "medium"; }
    std::filesystem::path home() const { return m_tmp.path() / "home"; }
    UserFolders user() const;
    InstallChoice Choice(Revision revision, SetupLanguage language) const;

private:
    TempDir m_tmp;
};

// The folder page's view, recording what it is told.
struct RecordingView : IInstallView {
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void Advance(int steps) override { progress += 10 * steps; }
    void Pause(int ms) override { pausedMs += ms; }
    std::vector<std::string> statuses;
    int progress = 0;
    int pausedMs = 0;
};

std::vector<std::string> Lines(const std::filesystem::path& file);
std::string FileText(const std::filesystem::path& file);
// Whether two files hold the same bytes (read in blocks: the programs are large).
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace sonara4::testing
