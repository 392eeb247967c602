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
    int style = 0;      // index into the workbook's cell formats (its "s" attribute)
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
        if (const auto s = head.find(" s=\""); s != std::string::npos) c.style = std::stoi(head.substr(s + 4));
        c.isText = head.find("t=\"inlineStr\"") != std::string::npos || head.find("t=\"str\"") != std::string::npos;
        if (head.back() != '/') {
            const std::string body = xml.substr(headEnd + 1, xml.find("</c>", headEnd) - headEnd - 1);
            c.value = XmlUnescaped(ElementText(body, c.isText ? "t" : "v"));
        }
        cells[ref] = c;
    }
    return cells;
}

// The value of attribute name in the XML element text, or empty.
inline std::string AttributeOf(const std::string& element, const std::string& name)
{
    const auto at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const auto from = at + name.size() + 3;
    return XmlUnescaped(element.substr(from, element.find('"', from) - from));
}

// The number format code of a cell's style ("yyyy/mm/dd hh:mm:ss"), or the built-in
// format's number ("0" for General) when the workbook defines no code for it.
inline std::string CellNumberFormat(const std::string& xlsxPath, int style)
{
    const std::string xml = UnzipEntry(xlsxPath, "xl/styles.xml");
    const std::string xfs = ElementText(xml, "cellXfs");
    std::string numFmtId;
    int index = 0;
    for (auto at = xfs.find("<xf "); at != std::string::npos; at = xfs.find("<xf ", at + 1), ++index)
        if (index == style) numFmtId = AttributeOf(xfs.substr(at, xfs.find('>', at) - at), "numFmtId");
    for (auto at = xml.find("<numFmt "); at != std::string::npos; at = xml.find("<numFmt ", at + 1)) {
        const std::string element = xml.substr(at, xml.find('>', at) - at);
        if (AttributeOf(element, "numFmtId") == numFmtId) return AttributeOf(element, "formatCode");
    }
    return numFmtId;
}

}  // namespace sonara4::testing
