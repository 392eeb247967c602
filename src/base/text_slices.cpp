/*
 * Cuts, searches and trims text by int positions. Negative positions are raised to 0 before the
 * cast to size_t, which would turn them into huge offsets. The slices are returned as new strings,
 * so they do not depend on the viewed text staying alive.
 */
#include "base/text_slices.h"

#include <algorithm>

namespace sonara4::text {

namespace {
// Capped at INT_MAX, so the cast cannot give a negative length.
int Size(std::string_view s) { return static_cast<int>(std::min<size_t>(s.size(), 0x7fffffff)); }
}  // namespace

std::string Mid(std::string_view s, int p, int n)
{
    if (p < 0) p = 0;
    if (n < 0) n = 0;
    const int size = Size(s);
    if (p >= size) return {};
    // Compared with size - p because p + n could overflow: size 5, p 3 and n INT_MAX give 2
    // characters.
    n = std::min(n, size - p);
    return std::string(s.substr(static_cast<size_t>(p), static_cast<size_t>(n)));
}

std::string Mid(std::string_view s, int p)
{
    if (p < 0) p = 0;
    if (p >= Size(s)) return {};
    return std::string(s.substr(static_cast<size_t>(p)));
}

std::string Left(std::string_view s, int n)
{
    if (n <= 0) return {};
    return std::string(s.substr(0, static_cast<size_t>(std::min(n, Size(s)))));
}

int Find(std::string_view s, std::string_view needle, int start)
{
    if (start < 0) start = 0;
    // start equal to the size passes, so an empty needle is found at the very end: Find("abc", "",
    // 3) is 3.
    if (start > Size(s)) return npos;
    const size_t at = s.find(needle, static_cast<size_t>(start));
    return at == std::string_view::npos ? npos : static_cast<int>(at);
}

int Find(std::string_view s, char c, int start)
{
    return Find(s, std::string_view(&c, 1), start);
}

int FindOneOf(std::string_view s, std::string_view set, int start)
{
    if (start < 0) start = 0;
    if (start >= Size(s)) return npos;
    const size_t at = s.find_first_of(set, static_cast<size_t>(start));
    return at == std::string_view::npos ? npos : static_cast<int>(at);
}

int FindDigit(std::string_view s, int start)
{
    if (start < 0) start = 0;
    for (int i = start; i < Size(s); ++i)
        if (s[static_cast<size_t>(i)] >= '0' && s[static_cast<size_t>(i)] <= '9') return i;
    return npos;
}

bool Contains(std::string_view s, std::string_view needle)
{
    return s.find(needle) != std::string_view::npos;
}

std::string TrimLeft(std::string_view s)
{
    size_t b = 0;
    while (b < s.size() && IsWhite(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s)
{
    size_t e = s.size();
    while (e > 0 && IsWhite(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && IsWhite(s[b])) ++b;
    while (e > b && IsWhite(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string Remove(std::string_view s, char c)
{
    std::string out;
    out.reserve(s.size());
    for (char ch : s)
        if (ch != c) out.push_back(ch);
    return out;
}

std::string SpaceFree(std::string_view s)
{
    // Only blanks go from the middle; a tab there stays: " A\t= 1\r\n" becomes "A\t=1".
    return Trim(Remove(s, ' '));
}

bool SpaceFreeContains(std::string_view s, std::string_view needle)
{
    // front() and back() below need a needle that is not empty.
    if (needle.empty()) return true;
    // Removing characters never adds one, so a line without the needle's first or last character
    // cannot match.
    if (s.find(needle.front()) == std::string_view::npos || s.find(needle.back()) == std::string_view::npos)
        return false;
    return Contains(SpaceFree(s), needle);
}

}  // namespace sonara4::text
