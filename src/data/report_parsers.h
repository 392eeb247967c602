#pragma once

#include <string>

#include "base/revision.h"
#include "data/report.h"
#include "base/text_line_reader.h"

namespace sonara4 {

// What the body parsers read besides the file: the build's revision and m_strModel.
struct ParseContext {
    Revision revision = Revision::New;
    std::string model;  // "SL4410" or "SL4420"
    // False for a reader that needs only the numbers (a graph): a Leq history then fills
    // report.history but leaves the table's rows empty, ending where the table would end.
    bool historyRowTexts = true;
};

// Table modes of the Leq history and statistics parser.
enum LeqTableMode : int { kHistoryTable = 0, kStatisticsTable = 1, kHeaderOnly = -1 };

// The body parsers. Each reads on from just after the program line of its section and
// fills report (header list, table columns, rows, row count). They never fail: a missing
// line or marker only leaves a field empty.
void ParseSingleData(TextLineReader& file, const ParseContext& ctx, Report& report);
void ParseLeqHistStat(TextLineReader& file, const ParseContext& ctx, int tableMode, Report& report);
void ParseSpectrum(TextLineReader& file, const ParseContext& ctx, Report& report);
void ParseReverb(TextLineReader& file, const ParseContext& ctx, Report& report);

}  // namespace sonara4
