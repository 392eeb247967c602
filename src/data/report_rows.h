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
        const_iterator(const ReportRows* rows, std::size_t index) : rows_(rows), index_(index) {}
        std::string_view operator*() const { return (*rows_)[index_]; }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { auto before = *this; ++index_; return before; }
        const_iterator& operator--() { --index_; return *this; }
        const_iterator& operator+=(difference_type n) { index_ += static_cast<std::size_t>(n); return *this; }
        const_iterator operator+(difference_type n) const { return {rows_, index_ + static_cast<std::size_t>(n)}; }
        difference_type operator-(const const_iterator& other) const
        {
            return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

    private:
        const ReportRows* rows_ = nullptr;
        std::size_t index_ = 0;
    };

    ReportRows() = default;
    ReportRows(std::initializer_list<std::string_view> rows);
    ReportRows(const std::vector<std::string>& rows);  // NOLINT: a copy where rows are given as a list

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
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
    std::string text_;                // every row, one after the other
    std::vector<std::uint32_t> ends_;  // end offset of each row in text_
};

}  // namespace sonara4
