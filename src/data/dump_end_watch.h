#pragma once

#include <string>
#include <string_view>

#include "base/revision.h"

namespace sonara4 {

// Where a dump that stopped arriving was cut.
enum class DumpCut {
    None,           // it ended after a whole line that completes its last section
    InsideLine,     // its last line has no line end
    InsideSection,  // its last section lacks the lines its program always ends with
};

// Follows the text of a dump as it arrives and tells whether what came so far ends where a
// dump can end. Nothing in the dump marks its end, so the last section is judged by the
// lines that end each program's body:
//   program 0  the fixed count of value lines (new revision: a "PEAK" main value ends it);
//   program 1  the "L10" percentile line that closes the statistics;
//   program 2  the "*****" line without "|" under the band table;
//   programs 3 and 4  the "***" line after the reverberation times.
// A section of any other program is whole once its program line is. A dump cut exactly
// between two sections cannot be told from a complete one.
class DumpEndWatch {
public:
    // model: "SL4410" or "SL4420" (the single data layout depends on it and on the revision).
    void Reset(std::string model, Revision revision);
    // The next received bytes, in order.
    void Feed(std::string_view bytes);

    DumpCut Cut() const;
    // Sections begun so far: the number of the last report.
    int Sections() const { return m_sections; }

private:
    void TakeLine(const std::string& line);
    void TakeBodyLine(const std::string& line);
    int SingleDataLines() const;

    std::string m_model;
    Revision m_revision = Revision::New;
    std::string m_line;          // the line arriving, up to kKeptLineLength characters
    bool m_lineOpen = false;     // bytes have come since the last line end
    int m_sections = 0;
    int m_program = -1;          // program digit of the last section; -1 before its program line
    bool m_sectionDone = false;
    int m_valueLines = 0;        // program 0: value lines of the body so far
    bool m_bandHead = false;     // program 2: the band table's head has come
};

}  // namespace sonara4
