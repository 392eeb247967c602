/*
 * Prints a session's model, current program and report rows on standard output, as one JSON object
 * holding the rows in a flat array or as plain lines with tabs between fields.
 */
#include "cli/report_list_output.h"

#include <iostream>

#include "base/json_writer.h"

namespace sonara4::cli {

void PrintReportList(const SessionDocument& document, bool json)
{
    const std::string& model = document.Model();
    const std::vector<std::string>& rows = document.ReportRows();
    if (json) {
        JsonWriter out;
        out.BeginObject()
            .Key("model").String(model)
            .Key("rows").StringArray(rows)
            .Key("current_program").Int(document.CurrentProgram())
            .EndObject();
        std::cout << out.Text() << '\n';
        return;
    }
    std::cout << "model: " << model << "\ncurrent program: " << document.CurrentProgram() << '\n';
    // Three neighbouring strings make one report. The i + 2 bound drops an incomplete last group,
    // so 7 strings print 2 lines.
    for (std::size_t i = 0; i + 2 < rows.size(); i += 3)
        std::cout << rows[i] << '\t' << rows[i + 1] << '\t' << rows[i + 2] << '\n';
}

}  // namespace sonara4::cli
