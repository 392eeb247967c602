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

// A word of a printed page as pdftotext -bbox places it, in points from the page's top left.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Overlaps(const PdfWord& o) const
    {
        return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
};

// The words of the PDF's pages, in the order pdftotext gives them.
inline std::vector<PdfWord> PdfWords(const std::string& pdf)
{
    const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<PdfWord> words;
    const auto number = [&](std::size_t from, const char* name) {
        const std::size_t at = html.find(std::string(name) + "=\"", from);
        return at == std::string::npos ? 0.0 : std::stod(html.substr(at + std::char_traits<char>::length(name) + 2));
    };
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        const std::size_t open = html.find('>', at), close = html.find("</word>", at);
        if (open == std::string::npos || close == std::string::npos) break;
        words.push_back({html.substr(open + 1, close - open - 1), number(at, "xMin"), number(at, "yMin"),
                         number(at, "xMax"), number(at, "yMax")});
    }
    return words;
}

inline int PdfPageCount(const std::string& pdf)
{
    const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

}  // namespace sonara4::testing
