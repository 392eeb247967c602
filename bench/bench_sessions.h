#pragma once

#include <cstdio>
#include <string>

#include "bench_timing.h"
#include "sim/dump_generator.h"

// Session files the benchmark tools measure on.
namespace sonara4::bench {

// Writes a session of one Leq history section of `levels` levels in one block (SL4420)
// and says how big it is.
inline void WriteHistorySession(const std::string& path, int levels)
{
    DumpSpec dumpSpec;
    dumpSpec.programs = {1};
    dumpSpec.historyLength = levels;
    dumpSpec.historyBlocks = 1;
    const std::string bytes = MakeSessionBytes("SL4420", GenerateDump(dumpSpec));
    WriteBytes(path, bytes);
    std::printf("history session: %.1f MB, %d levels\n", static_cast<double>(bytes.size()) / 1e6, levels);
}

}  // namespace sonara4::bench
