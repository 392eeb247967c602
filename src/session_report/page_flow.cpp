/*
 * Sets text, tables and drawing areas down a list of pages by moving one vertical position, m_y.
 * Items ask Take for room, which may begin a page, and then add their drawing steps to the last
 * page. Room must therefore be taken before anything is added, and finished pages are not returned
 * to. Widths are counted in characters and turned into device units through the character width of
 * the page metrics.
 */
#include "session_report/page_flow.h"

#include <algorithm>

namespace sonara4 {
namespace {

constexpr int kFieldNameCharacters = 24;

}  // namespace

// With width 5, "ab cdefghij k" gives "ab", "cdefg" and "hij k": the long word first ends the open
// line, is cut to full pieces, and its remainder starts a new line that later words can join. Runs
// of blanks between words shrink to one.
std::vector<std::string> BreakIntoLines(const std::string& text, std::size_t width)
{
    // A width of 0 would leave the cutting loop without a character to take, and it would not end.
    width = std::max<std::size_t>(width, 1);
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        at = end;
        while (CharacterCount(word) > width) {
            // The clear is needed because a moved-from string has no certain content.
            if (!line.empty()) lines.push_back(std::move(line)), line.clear();
            const std::string piece = CutToCharacters(word, width);
            lines.push_back(piece);
            word.erase(0, piece.size());
        }
        if (word.empty()) continue;
        if (!line.empty() && CharacterCount(line) + 1 + CharacterCount(word) > width) lines.push_back(std::move(line)), line.clear();
        line += (line.empty() ? "" : " ") + word;
    }
    // An empty or blank text still gives one empty line, so Field sets its name even when there is
    // no value.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

// There is at least one page from the start, which CurrentPage and m_pages.back() rely on. Top()
// reads m_metrics, so that member must stay declared before m_y.
PageFlow::PageFlow(const PageMetrics& metrics) : m_metrics(metrics), m_pages(1), m_y(Top()) {}

int PageFlow::Top() const { return m_metrics.titleHeight; }

int PageFlow::Bottom() const { return RowBottomLimit(m_metrics); }

std::size_t PageFlow::CharactersIn(int width) const
{
    return static_cast<std::size_t>(std::max(1, width / std::max(1, m_metrics.charWidth)));
}

void PageFlow::NewPage()
{
    m_pages.emplace_back();
    m_y = Top();
}

int PageFlow::Take(int height)
{
    // At the top of a page the item is placed even if it is too high, since a new page would offer
    // no more room and would only leave an empty one behind.
    if (m_y + height > Bottom() && m_y > Top()) NewPage();
    const int top = m_y;
    m_y += height;
    return top;
}

void PageFlow::AddText(int left, int right, int top, int height, const std::string& text, PageFont font,
                       PrintAlign align)
{
    m_pages.back().push_back({PageItem::Text, {left, top, right, top + height}, text, align, font, 1});
}

void PageFlow::Title(const std::string& text)
{
    const int height = 2 * m_metrics.titleHeight;
    // The large font is counted as twice as wide as the body font, so a line holds half the
    // characters.
    for (const std::string& line : BreakIntoLines(text, CharactersIn(Width()) / 2))
        AddText(kPageMargin, kPageMargin + Width(), Take(height), height, line, PageFont::TitleLarge);
    Gap();
}

void PageFlow::Heading(const std::string& text)
{
    const int height = m_metrics.titleHeight;
    // A heading never ends a page: it goes with at least two lines of what follows.
    if (m_y + height * 2 + 2 * RowPitch(m_metrics) > Bottom() && m_y > Top()) NewPage();
    // No gap is needed at the top of a page, including one just begun above.
    if (m_y > Top()) Gap();
    // The title font is counted as one and a half times the body width, which leaves two thirds of
    // the characters.
    for (const std::string& line : BreakIntoLines(text, CharactersIn(Width()) * 2 / 3))
        AddText(kPageMargin, kPageMargin + Width(), Take(height + 6), height, line, PageFont::Title);
    m_pages.back().push_back({PageItem::Line, {kPageMargin, m_y, kPageMargin + Width(), m_y}, {}, PrintAlign::Left,
                              PageFont::Body, 2});
    m_y += 10;
}

void PageFlow::Text(const std::string& text)
{
    for (const std::string& line : BreakIntoLines(text, CharactersIn(Width())))
        AddText(kPageMargin, kPageMargin + Width(), Take(RowPitch(m_metrics)), m_metrics.bodyHeight, line, PageFont::Body);
}

void PageFlow::Field(const std::string& name, const std::string& value)
{
    const int indent = kFieldNameCharacters * m_metrics.charWidth;
    const std::vector<std::string> lines = BreakIntoLines(value, CharactersIn(Width() - indent));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = Take(RowPitch(m_metrics));
        // The name stands only beside the first line of the value, even if later lines go over to
        // another page.
        if (i == 0) AddText(kPageMargin, kPageMargin + indent, top, m_metrics.bodyHeight, name, PageFont::Body);
        AddText(kPageMargin + indent, kPageMargin + Width(), top, m_metrics.bodyHeight, lines[i], PageFont::Body);
    }
}

// This may move past the bottom; the next Take then begins the page.
void PageFlow::Gap() { m_y += RowPitch(m_metrics) / 2; }

void PageFlow::TableTitles(const std::vector<FlowColumn>& columns)
{
    // The titles take half a line more, so that the rule under them keeps clear of the first row.
    const int top = Take(RowPitch(m_metrics) * 3 / 2);
    int x = kPageMargin;
    for (const FlowColumn& c : columns) {
        const int right = x + c.characters * m_metrics.charWidth;
        // The text area ends half a character before the column does, which keeps a right-aligned
        // cell off its neighbour.
        AddText(x, right - m_metrics.charWidth / 2, top, m_metrics.bodyHeight, c.title, PageFont::Body, c.align);
        x = right;
    }
    const int rule = top + m_metrics.bodyHeight + RowPitch(m_metrics) / 5;
    m_pages.back().push_back({PageItem::Line, {kPageMargin, rule, x, rule}, {}, PrintAlign::Left, PageFont::Body, 3});
}

void PageFlow::Table(const std::vector<FlowColumn>& columns, const std::vector<std::vector<std::string>>& rows)
{
    // The titles take one and a half rows, so three rows of room hold them and the first row of
    // data.
    if (m_y + 3 * RowPitch(m_metrics) > Bottom() && m_y > Top()) NewPage();
    TableTitles(columns);
    for (const auto& row : rows) {
        const std::size_t page = CurrentPage();
        int top = Take(RowPitch(m_metrics));
        if (CurrentPage() != page) {
            // Take has already given the top of the new page to this row. That room is handed back
            // for the repeated titles, and the row takes its place below them.
            m_y = top;
            TableTitles(columns);
            top = Take(RowPitch(m_metrics));
        }
        int x = kPageMargin;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const int right = x + columns[c].characters * m_metrics.charWidth;
            // A row shorter than the columns gets empty cells, and a text too long for its column
            // is cut, not wrapped, so each row stays one line high.
            const std::string cell = c < row.size() ? CutToCharacters(row[c], static_cast<std::size_t>(columns[c].characters)) : "";
            AddText(x, right - m_metrics.charWidth / 2, top, m_metrics.bodyHeight, cell, PageFont::Body, columns[c].align);
            x = right;
        }
    }
}

FlowBlock PageFlow::Block(int height)
{
    // A drawing higher than a page is reduced to the usable height, so callers must draw to the
    // returned area and not to the height they asked for.
    height = std::min(height, UsableHeight());
    if (m_y + height > Bottom() && m_y > Top()) NewPage();
    // The area spans the whole page width, margins included, unlike the text.
    const FlowBlock block{CurrentPage(), {0, m_y, m_metrics.pageWidth, m_y + height}};
    m_y += height;
    return block;
}

}  // namespace sonara4
