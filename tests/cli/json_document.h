/*
 * Parses JSON text by recursive descent into a tree of values, so that a test can check the tool's
 * output by member name. Parse is the only way in: it reads one value and refuses whatever is left
 * over. Value picks the type from the first character and calls itself for nested values, while
 * all the readers move one shared offset forward and never back. Fail ends the parse with an
 * exception that names that offset.
 */
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sonara4::testing {

// A JSON value read back from the tool's output: every JSON type, members in their order.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    // Null must stay the default: Value takes the word null without setting anything.
    Type type = Type::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    bool IsNull() const { return type == Type::Null; }
    std::size_t size() const { return type == Type::Object ? members.size() : items.size(); }
    const JsonValue& operator[](std::size_t i) const { return items.at(i); }
    // The first of two equal names wins. A missing name throws, also on a value that is no object,
    // so an absent member can't pass for a null one.
    const JsonValue& operator[](std::string_view key) const
    {
        for (const auto& [name, value] : members)
            if (name == key) return value;
        throw std::out_of_range("no member " + std::string(key));
    }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& member : members) keys.push_back(member.first);
        return keys;
    }
};

// Reads one JSON document (white space around it allowed); throws std::runtime_error on
// anything that is not strict JSON.
class JsonParser {
public:
    static JsonValue Parse(std::string_view text)
    {
        JsonParser parser(text);
        JsonValue value = parser.Value();
        parser.SkipSpace();
        // Without this check "1 2" would be read as the number 1.
        if (parser.m_at != text.size()) parser.Fail("text after the document");
        return value;
    }

private:
    explicit JsonParser(std::string_view text) : m_text(text) {}

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error(what + " at offset " + std::to_string(m_at));
    }
    void SkipSpace()
    {
        while (m_at < m_text.size() && std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos) ++m_at;
    }
    // Skips white space first, and that space stays skipped even when c is not there.
    bool Take(char c)
    {
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    void Need(char c)
    {
        if (!Take(c)) Fail(std::string("expected '") + c + "'");
    }
    bool TakeWord(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word) return false;
        m_at += word.size();
        return true;
    }

    JsonValue Value()
    {
        SkipSpace();
        if (m_at >= m_text.size()) Fail("missing value");
        JsonValue v;
        const char c = m_text[m_at];
        if (c == '{') {
            v.type = JsonValue::Type::Object;
            ++m_at;
            // The empty object is settled here because the loop below demands a key on each round,
            // which also refuses a comma before the closing brace.
            if (Take('}')) return v;
            do {
                // StringBody wants the quote right at the offset and skips no space itself.
                SkipSpace();
                std::string key = StringBody();
                Need(':');
                v.members.emplace_back(std::move(key), Value());
            } while (Take(','));
            Need('}');
        } else if (c == '[') {
            v.type = JsonValue::Type::Array;
            ++m_at;
            if (Take(']')) return v;
            do v.items.push_back(Value());
            while (Take(','));
            Need(']');
        } else if (c == '"') {
            v.type = JsonValue::Type::String;
            v.text = StringBody();
        } else if (TakeWord("null")) {
        } else if (TakeWord("true")) {
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
        } else if (TakeWord("false")) {
            v.type = JsonValue::Type::Bool;
        } else {
            // Whatever matched nothing above is tried as a number, so a stray word fails as a bad
            // number.
            v.type = JsonValue::Type::Number;
            v.number = Number();
        }
        return v;
    }

    double Number()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && std::string_view("+-.eE0123456789").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
        // strtod needs a terminated string, which a view does not promise. It must also use up the
        // whole run: for 1-2 it stops after the 1, and the text is refused.
        const std::string digits(m_text.substr(start, m_at - start));
        char* end = nullptr;
        const double value = std::strtod(digits.c_str(), &end);
        if (digits.empty() || end != digits.c_str() + digits.size()) Fail("bad number");
        return value;
    }

    std::string StringBody()
    {
        if (m_at >= m_text.size() || m_text[m_at] != '"') Fail("expected a string");
        ++m_at;
        std::string out;
        while (true) {
            if (m_at >= m_text.size()) Fail("unterminated string");
            const char c = m_text[m_at++];
            if (c == '"') return out;
            // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as
            // control characters without the cast.
            if (static_cast<unsigned char>(c) < 0x20) Fail("raw control character");
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (m_at >= m_text.size()) Fail("unterminated escape");
            const char e = m_text[m_at++];
            // The two strings run in parallel: n is at index 5 of the first, and index 5 of the
            // second is the line feed.
            const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = from.find(e); k != std::string_view::npos) {
                out.push_back(to[k]);
            } else if (e == 'u' && m_at + 4 <= m_text.size()) {
                const unsigned code = static_cast<unsigned>(std::stoul(std::string(m_text.substr(m_at, 4)), nullptr, 16));
                m_at += 4;
                // The digits 0041 give 65, the letter A. Up to 0x7F one char is the whole UTF-8
                // form; a higher code would need several.
                if (code >= 0x80) Fail("only ASCII escapes are expected");
                out.push_back(static_cast<char>(code));
            } else {
                Fail("bad escape");
            }
        }
    }

    // Not owned: the text must outlive the parser. The values returned hold copies.
    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace sonara4::testing
