#pragma once

#include <string>
#include <string_view>

#include "data/dump_frame.h"
#include "data/report.h"
#include "data/report_parsers.h"
#include "support/temp_dir.h"

namespace sonara4::testing {

// Session file bytes as a download stores them: the banner, then every dump line (given
// separated by "\n") stored with CR CR LF as the instrument's CR LF lines are.
inline std::string SessionBytes(std::string_view model, std::string_view dump)
{
    std::string bytes = "***** Arvicon Instrument : " + std::string(model) + " ****\r\r\n";
    std::size_t start = 0;
    while (start < dump.size()) {
        std::size_t lf = dump.find('\n', start);
        if (lf == std::string_view::npos) lf = dump.size();
        bytes.append(dump.substr(start, lf - start));
        bytes.append("\r\r\n");
        start = lf + 1;
    }
    return bytes;
}

inline std::string FixturePath(std::string_view name)
{
    return std::string(SONARA4_FIXTURES_DIR) + "/" + std::string(name);
}

// Loads one section through the dump frame, as the program does.
inline Report LoadSection(const std::string& path, int section, const ParseContext& ctx,
                          int tableMode = kHistoryTable, Report report = {})
{
    LoadReport(path, section, tableMode, ctx, report);
    return report;
}

// Writes a one-file session with the dump text and loads its section 1.
inline Report LoadDump(std::string_view dump, const ParseContext& ctx, int tableMode = kHistoryTable,
                       Report report = {})
{
    TempDir dir;
    const std::string path = dir.Write("session.sal", SessionBytes(ctx.model, dump));
    return LoadSection(path, 1, ctx, tableMode, std::move(report));
}

// The parameter row's cells (row with the value icon), empty when there is none.
inline std::vector<std::string> ParameterCells(const Report& report)
{
    const HeaderRow* row = report.ParameterRow();
    return row ? row->cells : std::vector<std::string>{};
}

inline std::vector<std::string> ColumnTitles(const std::vector<ReportColumn>& columns)
{
    std::vector<std::string> titles;
    for (const auto& c : columns) titles.push_back(c.title);
    return titles;
}

const ParseContext kNew4420{Revision::New, "SL4420"};
const ParseContext kNew4410{Revision::New, "SL4410"};
const ParseContext kOld4420{Revision::Old, "SL4420"};
const ParseContext kOld4410{Revision::Old, "SL4410"};

}  // namespace sonara4::testing
