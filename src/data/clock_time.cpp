/*
 * Converts between a strict date and time text and a count of seconds. Reading moves one shared
 * position through the text with ReadDigits and Expect, checks the ranges and lets DaysFromCivil
 * count the days. Writing goes the other way: it rounds, splits off the whole days and gives them
 * to CivilFromDays. The two day functions are exact inverses built on the same constants, so a
 * change to one needs the matching change to the other.
 */
#include "data/clock_time.h"

#include <cmath>
#include <cstdio>

namespace sonara4 {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Days from 1970/01/01 to the given day of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // The year is counted from March, which puts the leap day at its very end. January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down. January
    // of year 0 becomes year -1 and must fall in era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Gives the day within the March-based year from 0. Adding -3 to an unsigned month wraps
    // around and still gives month - 3. For 1970/01/01 the result is 306, and the function returns
    // 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// A calendar date with month and day counted from 1.
struct CivilDay {
    long long year;
    unsigned month;
    unsigned day;
};

// Undoes DaysFromCivil: day 0 gives era 4, year of era 369 and day of year 306, which is
// 1970/01/01.
CivilDay CivilFromDays(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted in the March-based year before, so they get one year added
    // back.
    return {static_cast<long long>(yoe) + era * 400 + (m <= 2), m, d};
}

// Reads exactly count digits at pos into value and moves pos past them.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value)
{
    value = 0;
    for (int i = 0; i < count; ++i, ++pos) {
        // On failure pos may already have moved over some digits. The caller gives up on the whole
        // text then and does not try again from there.
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
        value = value * 10 + (text[pos] - '0');
    }
    return true;
}

// Moves pos only when the character matches.
bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Under this rule 2000 and 2024 are leap years and 1900 is not.
bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<double> ClockTimeOfDate(std::string_view text)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '/') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '/') || !ReadDigits(text, pos, 2, day))
        return std::nullopt;
    // The month is tested before DaysInMonth runs, because it uses month - 1 as an index.
    // 2023/02/29 is refused here.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (!Expect(text, pos, ' ')) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    // Anything left after the trailing blanks refuses the text. A 60th second is refused too, as
    // days here have a fixed length.
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) *
               kSecondsPerDay +
           hour * 3600.0 + minute * 60.0 + second;
}

std::string ClockTimeText(double clockTime)
{
    // Rounding must come before the split, so that a carry reaches the minutes: 10:45:59.9996
    // becomes 10:46:00. Rounded later, the seconds would stay at 59 while their fraction became
    // 1.000.
    clockTime = std::round(clockTime * 1000.0) / 1000.0;  // to the millisecond, as it is shown
    // floor and not truncation, so that times before 1970 work: -1 is day -1 with 86399 s, which
    // is 1969/12/31 23:59:59.
    const double days = std::floor(clockTime / kSecondsPerDay);
    const CivilDay civil = CivilFromDays(static_cast<long long>(days));
    const double inDay = clockTime - days * kSecondsPerDay;
    const int whole = static_cast<int>(std::floor(inDay));
    const double fraction = inDay - whole;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld/%02u/%02u %02d:%02d:%02d", civil.year, civil.month, civil.day,
                  whole / 3600, whole / 60 % 60, whole % 60);
    std::string out = buffer;
    // After the rounding a real fraction is at least a millisecond, and less than half of one is
    // only floating point residue. The limit also ensures a digit other than 0, at which the loop
    // that strips zeros stops.
    if (fraction >= 0.0005) {
        std::snprintf(buffer, sizeof buffer, "%.3f", fraction);
        std::string decimals = buffer + 1;  // ".500"
        while (decimals.back() == '0') decimals.pop_back();
        out += decimals;
    }
    return out;
}

}  // namespace sonara4
