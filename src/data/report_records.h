#pragma once

#include <limits>
#include <string>
#include <vector>

#include "data/measuring_range.h"

namespace sonara4 {

// The numbers of a report's header list, read once beside their texts. A value the
// header does not give (or gives as no number) is NaN; the gain and the memory unit are
// integers as the instrument writes them (0 when missing).
struct HeaderValues {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    int gain = 0;
    int memoryUnit = 0;
    double timeStep = kNone;         // Leq history and statistics: the number as written ("10" of "10 s")
    double timeStepSeconds = kNone;  // the same in seconds
    double noiseEventThreshold = kNone;
    double l90 = kNone;  // Leq statistics
    double l50 = kNone;
    double l10 = kNone;
    MeasuringRange range;  // from the gain and the instrument revision
};

// A row of a Leq statistics table: a level class and the share of time in it.
struct StatisticsClass {
    std::string levelText;  // as the table shows it, without its unit
    double level = 0.0;     // dB
    double percent = 0.0;   // %
};

// A row of a frequency spectrum table.
struct SpectrumBand {
    std::string bandText;  // as the table shows it ("31.5", "1" of "1  kHz")
    double hertz = 0.0;    // band centre in Hz
    double level = 0.0;    // dB
};

// A row of a reverberation decay: the time from the decay's start and the level.
struct DecayLevel {
    double milliseconds = 0.0;
    double level = 0.0;  // dB
};

// A row of a single data report: what was measured, its value and unit.
struct SingleDataValue {
    std::string quantity;
    double value = std::numeric_limits<double>::quiet_NaN();  // NaN: the row holds no number
    std::string unit;
};

// The decay lines of a reverberation record follow each other at this step.
inline constexpr double kDecayStepMs = 1.25;

}  // namespace sonara4
