#pragma once

#include <string>
#include <vector>

#include "base/user_prompts.h"

namespace sonara4 {

// One report of the report list: its section number, program label and date line.
struct ReportListEntry {
    int section = 0;
    std::string label;
    std::string date;
};

// What the first page of a session report says of the session as a whole.
struct SessionOverview {
    std::string path;
    std::string fileName;     // the session file's name without its folder
    std::string model;        // from the banner
    std::string firmware;     // from the dump's lines before the first section; empty: not given
    std::string fileWritten;  // "YYYY/MM/DD hh:mm:ss", local time the session file was last written
    std::vector<std::string> comments;  // the comment lines, without the empty ones at the end
    std::vector<ReportListEntry> reports;
};

// The firmware text of the dump's lines before its first section: the word after "FW" or
// after "REV.", as the instrument names it in its head line; empty when none names it.
std::string FirmwareOfHeadLines(const std::vector<std::string>& lines);

// Reads the overview of the session file at path. False when it cannot be read or holds
// no report (the list's messages go to prompts).
bool ReadSessionOverview(const std::string& path, SessionOverview& overview, IUserPrompts& prompts);

}  // namespace sonara4
