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
    Type type = Type::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    bool IsNull() const { return type == Type::Null; }
    std::size_t size() const { return type == Type::Object ? members.size() : items.size(); }
    const JsonValue& operator[](std::size_t i) const { return items.at(i); }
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
        if (parser.at_ != text.size()) parser.Fail("text after the document");
        return value;
    }

private:
    explicit JsonParser(std::string_view text) : text_(text) {}

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error(what + " at offset " + std::to_string(at_));
    }
    void SkipSpace()
    {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
    }
    bool Take(char c)
    {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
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
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    JsonValue Value()
    {
        SkipSpace();
        if (at_ >= text_.size()) Fail("missing value");
        JsonValue v;
        const char c = text_[at_];
        if (c == '{') {
            v.type = JsonValue::Type::Object;
            ++at_;
            if (Take('}')) return v;
            do {
                SkipSpace();
                std::string key = StringBody();
                Need(':');
                v.members.emplace_back(std::move(key), Value());
            } while (Take(','));
            Need('}');
        } else if (c == '[') {
            v.type = JsonValue::Type::Array;
            ++at_;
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
            v.type = JsonValue::Type::Number;
            v.number = Number();
        }
        return v;
    }

    double Number()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && std::string_view("+-.eE0123456789").find(text_[at_]) != std::string_view::npos)
            ++at_;
        const std::string digits(text_.substr(start, at_ - start));
        char* end = nullptr;
        const double value = std::strtod(digits.c_str(), &end);
        if (digits.empty() || end != digits.c_str() + digits.size()) Fail("bad number");
        return value;
    }

    std::string StringBody()
    {
        if (at_ >= text_.size() || text_[at_] != '"') Fail("expected a string");
        ++at_;
        std::string out;
        while (true) {
            if (at_ >= text_.size()) Fail("unterminated string");
            const char c = text_[at_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Fail("raw control character");
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (at_ >= text_.size()) Fail("unterminated escape");
            const char e = text_[at_++];
            const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = from.find(e); k != std::string_view::npos) {
                out.push_back(to[k]);
            } else if (e == 'u' && at_ + 4 <= text_.size()) {
                const unsigned code = static_cast<unsigned>(std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16));
                at_ += 4;
                if (code >= 0x80) Fail("only ASCII escapes are expected");
                out.push_back(static_cast<char>(code));
            } else {
                Fail("bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace sonara4::testing
