#pragma once

#include <cstdio>
#include <string>

#include "bench_timing.h"
#include "sim/dump_generator.h"

// Session files the benchmark tools measure on.
namespace sonara4::bench {

// Writes a session of one Leq history section of `levels` levels in `blocks` blocks of
// (nearly) equal size, each with its start row (SL4420), and says how big it is.
inline void WriteHistorySession(const std::string& path, int levels, int blocks = 1)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.programs = {1};
    dumpRecipe.historyLength = levels;
    dumpRecipe.historyBlocks = blocks;
    const std::string bytes = MakeSessionBytes("SL4420", GenerateDump(dumpRecipe));
    WriteBytes(path, bytes);
    std::printf("history session: %.1f MB, %d levels in %d blocks\n", static_cast<double>(bytes.size()) / 1e6,
                levels, blocks);
}

}  // namespace sonara4::bench
