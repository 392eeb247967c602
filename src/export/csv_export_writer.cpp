#include "export/csv_export_writer.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

#include "export/output_file_target.h"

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

bool WriteCsvExport(const ExportSource& source, const std::string& path, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = OutputFileTarget::ErrorText(path, errno);
        return false;
    }
    const ExportColumns columns = source.Columns();
    errno = 0;
    bool ok = true;
    auto put = [&ok, file](const std::string& line) { ok = ok && std::fwrite(line.data(), 1, line.size(), file) == line.size(); };
    if (columns.count > 0) put(CsvField(columns.titleA) + (columns.count == 2 ? "," + CsvField(columns.titleB) : "") + "\n");
    source.ForEach([&](const ExportRow& row) {
        put((columns.textInA ? CsvField(row.text) : Number(row.a)) + (columns.count == 2 ? "," + Number(row.b) : "") + "\n");
        return ok;
    });
    ok = std::fflush(file) == 0 && ok;
    const int err = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) error = OutputFileTarget::ErrorText(path, err ? err : errno);
    return ok;
}

}  // namespace sonara4
