#pragma once

#include "base/revision.h"

namespace sonara4 {

// The five ways the view lays out a report.
enum class ReportKind { SingleData, LeqHistory, LeqStatistic, Spectrum, Reverb, None };

// Kind of the report shown for m_nCurProgram and m_nLeqView; the reverberation program is
// 4 in the new build and 3 in the old one.
ReportKind KindOfReport(int program, int leqView, Revision revision);

}  // namespace sonara4
