/*
 * Builds JSON text by appending to one string, with a single flag that tells whether a comma is
 * due before the next item. Values and closing brackets set the flag; Separate writes the comma
 * and clears it. The order of calls is not checked, so the caller must pair each Begin with its
 * End and follow each Key with one value.
 */
#include "base/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sonara4 {

namespace {

// Length of the valid UTF-8 character at i (shortest form, no surrogates, at most
// U+10FFFF), or 0 when the bytes there start none.
std::size_t ValidUtf8Length(std::string_view s, std::size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // The second byte's range narrows for some lead bytes: E0 80 80 is refused because 80 is below
    // A0, which rules out a longer form than needed. ED stops at 9F to exclude surrogates, and F4
    // at 8F to stay within U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 == 0xE0) { n = 3; lo = 0xA0; }
    else if (b0 >= 0xE1 && b0 <= 0xEC) n = 3;
    else if (b0 == 0xED) { n = 3; hi = 0x9F; }
    else if (b0 >= 0xEE && b0 <= 0xEF) n = 3;
    else if (b0 == 0xF0) { n = 4; lo = 0x90; }
    else if (b0 >= 0xF1 && b0 <= 0xF3) n = 4;
    else if (b0 == 0xF4) { n = 4; hi = 0x8F; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return 0;
    }
    return n;
}

}  // namespace

JsonWriter& JsonWriter::FlushTo(std::ostream& out)
{
    out << m_out;
    // m_needComma is kept, so the next item still gets its comma although the text before it is
    // gone.
    m_out.clear();
    return *this;
}

std::string JsonWriter::Quote(std::string_view value)
{
    std::string out;
    out.reserve(value.size() + 2);
    out.push_back('"');
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const std::size_t n = ValidUtf8Length(value, i);
            if (n == 0) {
                out += "\\ufffd";
                // Only one byte is skipped, so a cut-off E2 82 gives two replacements and a valid
                // character right after it is kept.
                ++i;
            } else {
                out.append(value.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7F) {
                // Six characters and the terminating null fit in the eight.
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(u));
                out += esc;
            } else {
                out.push_back(c);
            }
        }
        ++i;
    }
    out.push_back('"');
    return out;
}

// For [1,2] the flag is clear after '[', set by 1, turned into a comma before 2, and set again by
// ']'.
void JsonWriter::Separate()
{
    if (m_needComma) m_out.push_back(',');
    m_needComma = false;
}

JsonWriter& JsonWriter::BeginObject()
{
    Separate();
    m_out.push_back('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    // No Separate here: a comma still due after the last member must not appear before the
    // bracket.
    m_out.push_back('}');
    m_needComma = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    Separate();
    m_out.push_back('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    m_out.push_back(']');
    m_needComma = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    Separate();
    m_out += Quote(key);
    // The flag stays clear, so the value follows the colon without a comma.
    m_out.push_back(':');
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value)
{
    Separate();
    m_out += Quote(value);
    m_needComma = true;
    return *this;
}

JsonWriter& JsonWriter::Int(long long value)
{
    Separate();
    m_out += std::to_string(value);
    m_needComma = true;
    return *this;
}

template <typename Number>
JsonWriter& JsonWriter::Shortest(Number value)
{
    // Comes before Separate, as Null does its own separating.
    if (!std::isfinite(value)) return Null();
    Separate();
    char buffer[32];
    // Whole numbers of up to 15 digits as plain integers (1000000, not 1e+06).
    const bool whole = std::fabs(value) < 1e15 && std::trunc(value) == value;
    // The magnitude test above keeps the cast within long long. Without a precision, to_chars
    // gives the shortest form for the type of value, so a float must not be widened to double
    // first. That form takes at most 24 characters for a double.
    const auto end = whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value)).ptr
                           : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    m_out.append(buffer, end);
    m_needComma = true;
    return *this;
}

JsonWriter& JsonWriter::Double(double value) { return Shortest(value); }

JsonWriter& JsonWriter::Float(float value) { return Shortest(value); }

JsonWriter& JsonWriter::Bool(bool value)
{
    Separate();
    m_out += value ? "true" : "false";
    m_needComma = true;
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    Separate();
    m_out += "null";
    m_needComma = true;
    return *this;
}

JsonWriter& JsonWriter::StringArray(const std::vector<std::string>& values)
{
    BeginArray();
    for (const auto& v : values) String(v);
    return EndArray();
}

}  // namespace sonara4
