#pragma once

#include <string>
#include <vector>

#include "data/clock_time.h"
#include "data/history_levels.h"
#include "data/level_reading.h"

namespace sonara4::testing {

// One block of a hand-made Leq history: its start ("2024/05/12 10:00:00", or "" for a start
// without a readable date) and its lines ("64.7", or "x" for a line that is not a level).
struct BlockLines {
    std::string start;
    std::vector<std::string> lines;
};

inline HistoryLevels MakeHistory(const std::vector<BlockLines>& blocks, double stepSeconds,
                                 MeasuringRange range = {0.0, 200.0})
{
    HistoryLevels history;
    for (const BlockLines& block : blocks) {
        const auto clock = ClockTimeOfDate(block.start);
        history.AddBlockStart(clock ? *clock : std::numeric_limits<double>::quiet_NaN());
        for (const std::string& line : block.lines) {
            if (line == "x")
                history.AddNotALevel();
            else
                history.AddLevel(ReadLevelText(line));
        }
    }
    history.Finish(stepSeconds, range);
    return history;
}

inline double Clock(const char* text) { return *ClockTimeOfDate(text); }

}  // namespace sonara4::testing
