#pragma once

#include <string>
#include <string_view>

// Slicing and searching a line of text (Mid, Left, Find, Trim, ...) with the edge rules
// every parser relies on. Positions count from 0; "none" is -1. The edge behaviour is
// part of the parsers' results, so these never throw and never read out of range.
namespace sonara4::text {

constexpr int npos = -1;

// The n characters from position p: a negative p counts as 0 (n unchanged), a negative
// n as 0, and the part ends at the end of the text when n reaches past it.
std::string Mid(std::string_view s, int p, int n);
// The text from p to the end (from 0 when p is negative; empty past the end).
std::string Mid(std::string_view s, int p);
// The first n characters (nothing for n <= 0, the whole text when n reaches past it).
std::string Left(std::string_view s, int n);

// First position of needle at or after start, or npos. A negative start counts as 0.
int Find(std::string_view s, std::string_view needle, int start = 0);
int Find(std::string_view s, char c, int start = 0);
// First position at or after start of any character of set, or npos.
int FindOneOf(std::string_view s, std::string_view set, int start = 0);
// First decimal digit at or after start, or npos.
int FindDigit(std::string_view s, int start = 0);

bool Contains(std::string_view s, std::string_view needle);

// White space as the trimming functions see it: blank, tab, CR, LF, VT, FF.
inline bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Every occurrence of c removed.
std::string Remove(std::string_view s, char c);
// The line with every blank removed and white space trimmed at both ends.
std::string SpaceFree(std::string_view s);
// Contains(SpaceFree(s), needle) for a needle without white space; lines that cannot
// hold it are rejected without building the space-free form.
bool SpaceFreeContains(std::string_view s, std::string_view needle);

}  // namespace sonara4::text
