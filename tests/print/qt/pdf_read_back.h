#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "export/command_output.h"

// Reads a printed PDF back with the poppler tools: the text of each page (pdftotext
// -layout, pages split at form feeds) and the page count (pdfinfo).
namespace sonara4::testing {

inline std::vector<std::string> PdfPages(const std::string& pdf)
{
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (auto ff = text.find('\f'); ff != std::string::npos; ff = text.find('\f', from)) {
        pages.push_back(text.substr(from, ff - from));
        from = ff + 1;
    }
    return pages;
}

// The text with every run of blanks made one blank: pdftotext -layout keeps columns
// apart but may shorten the blanks inside a drawn text.
inline std::string Squeezed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

inline int PdfPageCount(const std::string& pdf)
{
    const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

}  // namespace sonara4::testing
