/*
 * Sends the header line and then one line per visited row straight to the output, so the export is
 * never held in memory as one text.
 */
#include "export/csv_export_writer.h"

#include "export/export_text_lines.h"

namespace sonara4 {

std::string CsvField(std::string_view text)
{
    return DelimitedField(text, kCsvLines.separator);
}

void WriteCsvExport(const ExportSource& source, TextFileWriter& out)
{
    const ExportColumns columns = source.Columns();
    out.WriteRaw(ExportHeaderLine(columns, kCsvLines));
    source.ForEach([&](const ExportRow& row) {
        out.WriteRaw(ExportRowLine(columns, row, kCsvLines));
        // False ends ForEach, so no further rows are formatted once a write has failed.
        return out.Error() == 0;
    });
}

}  // namespace sonara4
