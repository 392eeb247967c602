/*
 * Rewrites the date line by finding its first two spaces and cutting day, month, year and the
 * remaining text around them, then joining the pieces year first, with MonthNumber supplying the
 * month's digits.
 */
#include "data/dump_date.h"

#include <array>
#include <utility>

#include "base/numeric_value.h"
#include "base/text_slices.h"

namespace sonara4 {

namespace {

// The instrument's month names and their numbers; the comparison is exact.
std::string MonthNumber(const std::string& month)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kMonths{{
        {"GEN", "01"}, {"FEB", "02"}, {"MAR", "03"}, {"APR", "04"},
        {"MAY", "05"}, {"JUN", "06"}, {"JUL", "07"}, {"AUG", "08"},
        {"SEP", "09"}, {"OCT", "10"}, {"NOV", "11"}, {"DEC", "12"},
    }};
    for (const auto& [name, number] : kMonths)
        if (month == name) return std::string(number);
    return month;
}

}  // namespace

std::string ConvertDumpDate(std::string_view date)
{
    const std::string trimmed = text::Trim(date);
    if (trimmed.size() < 2) return trimmed;

    const int b = text::Find(trimmed, ' ');
    std::string day;
    if (b != text::npos) day = text::Left(trimmed, b);

    const int c = text::Find(trimmed, ' ', b + 1);
    std::string month;
    // The slice is c - b characters long, so it takes in the space at c, which Trim drops: in "12
    // MAY 24 @ 10:22:05", b is 2 and c is 6.
    if (c != text::npos) month = MonthNumber(text::Trim(text::Mid(trimmed, b + 1, c - b)));

    std::string result;
    if (c != text::npos && text::Find(trimmed, ' ', c + 1) != text::npos) {
        const std::string year = text::Mid(trimmed, c + 1, 2);
        // After a two-digit year this begins with the space that will part day and time.
        const std::string rest = text::Mid(trimmed, c + 3);
        result = (IntegerValue(year) <= 50 ? "20" : "19") + year + "/" + month + "/" + day + rest;
    }
    return text::Remove(result, '@');
}

}  // namespace sonara4
