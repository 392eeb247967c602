#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/parser_test_session.h"

namespace sonara4::testing {

// Small dumps of the report kinds that have values, loaded through the parsers as the
// program loads them. Body lines are given as they stand in the dump.

inline std::string GainLine(int gain, Revision revision)
{
    return (revision == Revision::New ? "GAIN " : "MICROPHONE TYPE MK221  GAIN ") + std::to_string(gain);
}

inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

inline const ParseContext& ContextFor(Revision revision) { return revision == Revision::New ? kNew4420 : kOld4420; }

// A Leq history and statistics record: header (time step line as given), then the body.
inline Report LeqRecord(const std::vector<std::string>& body, int tableMode, int gain = 0,
                        Revision revision = Revision::New,
                        const std::string& timeStepLine = "Time Step = 1 s   Noise Event Thr = 85 dB")
{
    const std::string dump = Lines({"Section: 1", "Program: 1  Leq HISTORY AND STATISTICS", "12 MAY 24 @ 10:30:00",
                                    GainLine(gain, revision), "MEMORY UNIT 3", timeStepLine, ""}) +
                             Lines(body);
    return LoadDump(dump, ContextFor(revision), tableMode);
}

// A history of one block: its start line and the levels, new layout.
inline std::vector<std::string> HistoryBody(const std::vector<double>& levels)
{
    std::vector<std::string> body{"12 MAY 24 @ 10:30:00"};
    for (const double level : levels) {
        char line[32];
        std::snprintf(line, sizeof line, "   %.1f", level);
        body.push_back(line);
    }
    return body;
}

inline std::vector<std::string> StatisticsBody(const std::vector<std::string>& classRows)
{
    std::vector<std::string> body{"   Leq   p(%) |", "   dB     %   |"};
    body.insert(body.end(), classRows.begin(), classRows.end());
    body.insert(body.end(), {"L90 = 48.2 dB", "L50 = 55.6 dB", "L10 = 63.9 dB"});
    return body;
}

// A spectrum of band lines such as "  1.25k     60.1 |***".
inline Report SpectrumRecord(const std::vector<std::string>& bandLines, int gain, Revision revision = Revision::New)
{
    const std::string dump = Lines({"Section: 1", "Program: 2  FREQUENCY SPECTRUM ANALYSIS", "12 MAY 24 @ 11:00:00",
                                    GainLine(gain, revision), "MEMORY UNIT 3", "Time Step = 1 s",
                                    " FREQ(Hz)    Leq(dB) |"}) +
                             Lines(bandLines) + "**********************************\n";
    return LoadDump(dump, ContextFor(revision));
}

// A reverberation decay of the given levels; program 4 in the new layout, 3 in the old one.
inline Report ReverbRecord(const std::vector<double>& levels, int gain, Revision revision = Revision::New)
{
    std::vector<std::string> lines{"Section: 1",
                                   std::string("Program: ") + (revision == Revision::New ? "4" : "3") +
                                       "  REVERBERATION TIME CALCULATION",
                                   "12 MAY 24 @ 11:05:00", GainLine(gain, revision), "MEMORY UNIT 3",
                                   "Decay step = 1.25 ms", "Trigger = 85.0 dB"};
    for (const double level : levels) {
        char line[32];
        std::snprintf(line, sizeof line, "   %.1f", level);
        lines.push_back(line);
    }
    lines.insert(lines.end(), {"T10 = 0.45 s", "T20 = 0.52 s", "T30 = 0.55 s", "********************"});
    return LoadDump(Lines(lines), ContextFor(revision));
}

}  // namespace sonara4::testing
