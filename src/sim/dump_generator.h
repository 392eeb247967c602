#pragma once

#include <string>
#include <vector>

#include "base/revision.h"

namespace sonara4 {

// The level classes of a generated statistics table.
enum class StatisticsSpacing {
    InstrumentClasses,  // the instrument's 36 classes of 2 dB from 75 - G (old 65 - G)
    FiveDecibels,       // 14 classes of 5 dB from 30 dB, off the instrument's classes
};

// What GenerateDump makes: an instrument memory dump with pseudo-random but reproducible
// measurements, laid out as the instrument of the given model and revision prints it.
struct DumpRecipe {
    std::string model = "SL4420";          // "SL4410" or "SL4420"
    Revision revision = Revision::New;     // layout of single data and Leq history differs
    int sections = 5;                      // sections cycle through programs 0,1,2,reverb (4 new / 3 old)
    int historyLength = 20;                // levels per Leq history section (split in blocks)
    int historyBlocks = 2;                 // blocks per history
    int decayLength = 40;                  // reverb decay lines
    unsigned seed = 1;                     // deterministic pseudo-random levels
    StatisticsSpacing statisticsSpacing = StatisticsSpacing::InstrumentClasses;
    // Optional explicit program per section; when not empty it overrides the cycle and
    // its size is the number of sections. Programs 5 to 9 give a section with only the
    // date, gain and memory unit lines (a program the reports do not know).
    std::vector<int> programs{};
};

// The bytes the instrument sends: the "MEMORY DUMP" head line, an empty line, then the sections;
// every line ends with CR LF as the instrument sends it.
// Throws std::invalid_argument for a program number outside 0..9.
std::string GenerateDump(const DumpRecipe& dumpRecipe);

// Session file bytes as the program stores a download: the banner
// "***** Arvicon Instrument : <model> ****" + CR CR LF, then the dump with every LF stored as CR LF.
std::string MakeSessionBytes(const std::string& model, const std::string& dump);

}  // namespace sonara4
