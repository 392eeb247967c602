#include "export/csv_export_writer.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

#include "export/output_file_target.h"

namespace sonara4 {
namespace {

std::string Field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string Number(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string CsvExportText(const ExportTable& table)
{
    if (table.columns == 0) return {};
    std::string text = Field(table.titleA);
    if (table.columns == 2) text += "," + Field(table.titleB);
    text += '\n';
    for (const ExportRow& row : table.rows) {
        text += table.textInA ? Field(row.text) : Number(row.a);
        if (table.columns == 2) text += "," + Number(row.b);
        text += '\n';
    }
    return text;
}

bool WriteCsvExport(const ExportTable& table, const std::string& path, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = OutputFileTarget::ErrorText(path, errno);
        return false;
    }
    const std::string text = CsvExportText(table);
    errno = 0;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    const int err = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) error = OutputFileTarget::ErrorText(path, err ? err : errno);
    return ok;
}

}  // namespace sonara4
