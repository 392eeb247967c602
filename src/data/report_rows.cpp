/*
 * Keeps table rows back to back in one text, each starting where the one before it ended.
 * push_back extends the text and the offsets together, and reading cuts a view out of the text.
 * Such a view can dangle once rows are appended or cleared.
 */
#include "data/report_rows.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace sonara4 {

ReportRows::ReportRows(std::initializer_list<std::string_view> rows)
{
    for (std::string_view row : rows) push_back(row);
}

ReportRows::ReportRows(const std::vector<std::string>& rows)
{
    for (const std::string& row : rows) push_back(row);
}

std::string_view ReportRows::operator[](std::size_t i) const
{
    // After "ab" and "cde" the ends are 2 and 5, so row 1 is the three characters from 2. The
    // index is not checked and must be below size().
    const std::uint32_t begin = i == 0 ? 0 : m_ends[i - 1];
    return std::string_view(m_text).substr(static_cast<std::size_t>(begin),
                                          static_cast<std::size_t>(m_ends[i] - begin));
}

bool ReportRows::HasRoomFor(std::size_t bytes) const
{
    // Subtracting from the limit avoids a sum that could wrap; push_back keeps the text within
    // that limit.
    return bytes <= std::numeric_limits<std::uint32_t>::max() - m_text.size();
}

void ReportRows::push_back(std::string_view first, std::string_view second)
{
    // Checked before either member changes, so a refused row leaves the earlier ones intact.
    if (!HasRoomFor(first.size() + second.size())) throw std::length_error("report rows beyond 4 GiB of text");
    m_text.append(first).append(second);
    m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
}

void ReportRows::clear()
{
    m_text.clear();
    m_ends.clear();
}

void ReportRows::reserve(std::size_t rows, std::size_t bytes)
{
    m_ends.reserve(rows);
    m_text.reserve(bytes);
}

bool ReportRows::operator==(const ReportRows& other) const
{
    // The text alone is not enough: "ab", "c" and "a", "bc" join to the same characters but have
    // different ends.
    return m_text == other.m_text && m_ends == other.m_ends;
}

bool ReportRows::operator==(const std::vector<std::string>& other) const
{
    return size() == other.size() && std::equal(begin(), end(), other.begin());
}

}  // namespace sonara4
