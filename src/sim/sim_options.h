#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/revision.h"

namespace sonara4::sim {

// How the simulated instrument behaves towards the host.
enum class SimMode {
    Normal,     // answers and dumps as the instrument does
    Silent,     // reads and logs, never sends anything
    Garbage,    // answers the identification with bytes that name no model
    OneByte,    // answers the identification with exactly one byte
    DropAfter,  // sends only the first K bytes of a dump, then vanishes (closes the line, exits)
    StallAfter, // sends only the first K bytes of a dump, then stays silent with the line open
};

struct SimOptions {
    std::string model = "SL4420";
    Revision revision = Revision::New;
    int baud = 19200;
    std::string linkPath;          // empty: no symlink
    std::string dumpFile;          // empty: generate the dump
    int sections = 5;
    int historyLength = 20;
    int historyBlocks = 2;
    int decayLength = 40;
    unsigned seed = 1;
    std::string firmware = "2.04";
    SimMode mode = SimMode::Normal;
    long dropAfterBytes = 0;       // K of drop-after:K and stall-after:K
    std::optional<int> autoDumpAfterMs;
    std::string logFile;           // empty: no log
    bool help = false;
};

struct SimOptionsResult {
    std::optional<SimOptions> options;  // empty on error
    std::string error;
};

// Parses the arguments after the program name. Options take their value as the next
// argument or after "=" ("--baud 9600" or "--baud=9600").
SimOptionsResult ParseSimOptions(const std::vector<std::string>& args);

std::string SimUsage();

}  // namespace sonara4::sim
