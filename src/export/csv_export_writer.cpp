#include "export/csv_export_writer.h"

#include <charconv>

namespace sonara4 {
namespace {

std::string Number(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void WriteCsvExport(const ExportSource& source, TextFileWriter& out)
{
    const ExportColumns columns = source.Columns();
    if (columns.count > 0)
        out.WriteRaw(CsvField(columns.titleA) + (columns.count == 2 ? "," + CsvField(columns.titleB) : "") + "\n");
    source.ForEach([&](const ExportRow& row) {
        const std::string b = row.textB.empty() ? Number(row.b) : CsvField(row.textB);
        out.WriteRaw((columns.textInA ? CsvField(row.text) : Number(row.a)) + (columns.count == 2 ? "," + b : "") + "\n");
        return out.Error() == 0;
    });
}

}  // namespace sonara4
