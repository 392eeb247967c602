/*
 * Maps a program number to a layout; leqView counts only for program 1, where any value but 1
 * means the history.
 */
#include "data/report_kind.h"

namespace sonara4 {

ReportKind KindOfReport(int program, int leqView, Revision revision)
{
    if (program == 0) return ReportKind::SingleData;
    if (program == 1) return leqView == 1 ? ReportKind::LeqStatistic : ReportKind::LeqHistory;
    if (program == 2) return ReportKind::Spectrum;
    if (program == ReverbProgram(revision)) return ReportKind::Reverb;
    return ReportKind::None;
}

}  // namespace sonara4
