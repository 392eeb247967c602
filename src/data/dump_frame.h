#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/user_prompts.h"
#include "data/report.h"
#include "data/report_parsers.h"
#include "data/section_index.h"

namespace sonara4 {

inline constexpr const char* kCaptureFileName = "dump_temp.txt";
inline constexpr const char* kSessionFileName = "SADumpFile.sal";

// Writes the session file at sessionPath from the capture of a download (read from its
// start): the banner with the model, then every byte of the capture unchanged. The session
// file is replaced as a whole, so a failure leaves the previous one. Shows no message;
// returns 0, or the errno value of the failure (the session file's, or with a null
// capture EBADF).
int MakeSessionFile(std::FILE* capture, const std::string& sessionPath, const std::string& model);

// The banner line as written to the session file (before the text-mode translation).
std::string SessionBanner(const std::string& model);

// Appends the report list rows of the session file at path (three per section) to rows
// and sets curProgram to the program of section 1. Messages go to prompts. When index is
// given it is rebuilt with the offsets of the section headers. False when the file could
// not be opened or holds no report.
bool ListReports(const std::string& path, std::vector<std::string>& rows, int& curProgram,
                 IUserPrompts& prompts, SectionIndex* index = nullptr);

// Loads report (section) number section of the session file into report: empties the
// report table, finds the section, sets report.program from its program line and runs
// the body parser. tableMode is handed to the Leq history and statistics parser only.
// Fails silently (table empty, header list unchanged) when the file cannot be opened or
// the section is not there. A valid index lets it start reading at the section.
// Returns whether the section was found.
bool LoadReport(const std::string& path, int section, int tableMode, const ParseContext& ctx,
                Report& report, const SectionIndex* index = nullptr);

// Label of a program line's space-free form as the report list shows it.
std::string ProgramLabel(const std::string& spaceFreeProgramLine);

}  // namespace sonara4
