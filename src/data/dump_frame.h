#pragma once

#include <string>
#include <vector>

#include "base/user_prompts.h"
#include "data/report.h"
#include "data/report_parsers.h"
#include "data/section_index.h"

namespace sonara4 {

inline constexpr const char* kCaptureFileName = "dump_temp.txt";
inline constexpr const char* kSessionFileName = "SADumpFile.sal";

// Builds workDir + "SADumpFile.sal" from the capture file workDir + "dump_temp.txt": the
// banner with the model, then every line of the capture. The session file is replaced as
// a whole, and the capture is deleted only once its copy is complete, so a failure never
// loses the downloaded bytes. Shows no message; false when nothing was made.
bool MakeSessionFile(const std::string& workDir, const std::string& model);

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
