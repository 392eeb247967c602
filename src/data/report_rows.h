#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace sonara4 {

// The rows of a report table (m_reportRows), kept as one text with the four-byte end offset of each row:
// a history of a million levels takes little more memory than its lines in the file, and
// a row is read as a view into the text. Rows are only ever appended.
class ReportRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const ReportRows* rows, std::size_t index) : m_rows(rows), m_index(index) {}
        std::string_view operator*() const { return (*m_rows)[m_index]; }
        const_iterator& operator++() { ++m_index; return *this; }
        const_iterator operator++(int) { auto before = *this; ++m_index; return before; }
        const_iterator& operator--() { --m_index; return *this; }
        const_iterator& operator+=(difference_type n) { m_index += static_cast<std::size_t>(n); return *this; }
        const_iterator operator+(difference_type n) const { return {m_rows, m_index + static_cast<std::size_t>(n)}; }
        difference_type operator-(const const_iterator& other) const
        {
            return static_cast<difference_type>(m_index) - static_cast<difference_type>(other.m_index);
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const ReportRows* m_rows = nullptr;
        std::size_t m_index = 0;
    };

    ReportRows() = default;
    ReportRows(std::initializer_list<std::string_view> rows);
    ReportRows(const std::vector<std::string>& rows);  // NOLINT: a copy where rows are given as a list

    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    std::string_view operator[](std::size_t i) const;
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Appends a row made of first and then second (a level and its unit, for instance).
    // The rows hold at most 4 GiB of text (an offset is four bytes): beyond that the row
    // is refused with std::length_error; HasRoomFor says beforehand.
    void push_back(std::string_view first, std::string_view second = {});
    bool HasRoomFor(std::size_t bytes) const;
    void clear();
    // Room for about rows rows of bytes characters in all, so that a long history grows
    // without copying.
    void reserve(std::size_t rows, std::size_t bytes = 0);

    bool operator==(const ReportRows& other) const;
    bool operator==(const std::vector<std::string>& other) const;

private:
    std::string m_text;                // every row, one after the other
    std::vector<std::uint32_t> m_ends;  // end offset of each row in m_text
};

}  // namespace sonara4
