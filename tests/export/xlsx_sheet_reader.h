#pragma once

#include <cstdio>
#include <map>
#include <cstring>
#include <string>

#include "export/command_output.h"

// Reads the first sheet of a written .xlsx back: unzips its sheet XML and collects the
// cells by reference ("A1"), each with its type (string or number) and its value.
namespace sonara4::testing {

struct SheetCell {
    bool isText = false;
    std::string value;  // the text, or the number as written
};

inline std::string UnzipEntry(const std::string& zip, const std::string& entry)
{
    return CommandOutput("unzip -p '" + zip + "' '" + entry + "' 2>/dev/null");
}

inline std::string XmlUnescaped(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) text.replace(at, std::strlen(from), to);
    return text;
}

// Between the first "<tag" ... ">" and "</tag>" of part, or empty.
inline std::string ElementText(const std::string& part, const std::string& tag)
{
    const auto open = part.find("<" + tag);
    if (open == std::string::npos) return {};
    const auto from = part.find('>', open) + 1;
    const auto to = part.find("</" + tag + ">", from);
    return to == std::string::npos ? std::string() : part.substr(from, to - from);
}

inline std::map<std::string, SheetCell> ReadSheetCells(const std::string& xlsxPath)
{
    const std::string xml = UnzipEntry(xlsxPath, "xl/worksheets/sheet1.xml");
    std::map<std::string, SheetCell> cells;
    for (auto at = xml.find("<c r=\""); at != std::string::npos; at = xml.find("<c r=\"", at + 1)) {
        const auto refEnd = xml.find('"', at + 6);
        const std::string ref = xml.substr(at + 6, refEnd - at - 6);
        const auto headEnd = xml.find('>', refEnd);
        const std::string head = xml.substr(at, headEnd - at);
        SheetCell c;
        c.isText = head.find("t=\"inlineStr\"") != std::string::npos || head.find("t=\"str\"") != std::string::npos;
        if (head.back() != '/') {
            const std::string body = xml.substr(headEnd + 1, xml.find("</c>", headEnd) - headEnd - 1);
            c.value = XmlUnescaped(ElementText(body, c.isText ? "t" : "v"));
        }
        cells[ref] = c;
    }
    return cells;
}

}  // namespace sonara4::testing
