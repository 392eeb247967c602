/*
 * Chooses by report kind which lists are printed and in what order, and pairs each list with the
 * shared title and its page numbering flag.
 */
#include "print/print_documents.h"

#include "print/report_print_lists.h"

namespace sonara4 {

std::vector<PrintDocument> TablePrintDocuments(const Report& report, ReportKind kind, const std::string& comments,
                                               const std::string& title)
{
    std::vector<PrintDocument> documents;
    switch (kind) {
    case ReportKind::SingleData:
        documents.push_back({SingleDataPrintList(report, comments), title, false});
        break;
    case ReportKind::LeqHistory:
    case ReportKind::LeqStatistic:
    case ReportKind::Spectrum:
    case ReportKind::Reverb:
        documents.push_back({TablePrintList(report), title, false});
        // With true, a table of three pages is followed by a summary whose first page is number 4.
        documents.push_back({SummaryPrintList(report, kind, comments), title, true});
        break;
    case ReportKind::None:
        break;
    }
    return documents;
}

}  // namespace sonara4
