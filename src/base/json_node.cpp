/*
 * Turns JSON text into a tree of JsonNode values in a single forward pass. ReadJsonDocument hands
 * the text to a DocumentReader, whose methods share one position and move it past what they
 * accept. ReadValue picks a method by the first character of a value, and ReadObject and ReadArray
 * call it again for what they contain. A false result travels straight up to Document, which turns
 * the stored fault and the position reached into the problem text.
 */
#include "base/json_node.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace sonara4 {

// Searches in written order, so the first of several members with the same name is found. The
// pointer leads into this node's own vector and is valid only while that stays unchanged.
const JsonNode* JsonNode::Member(std::string_view key) const
{
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

namespace {

// The root is read at depth 0 and a container reads its contents one deeper, so a value at depth
// 65 is refused. This bounds the recursion and with it the stack that hostile or broken nesting
// could use.
constexpr int kMaxDepth = 64;

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A recursive descent over the text; the first fault ends the reading.
class DocumentReader {
public:
    explicit DocumentReader(std::string_view text) : m_text(text) {}

    // A good value is not enough: only blanks may follow it, so "1 2" is a fault. On success
    // problem is left as it was.
    std::optional<JsonNode> Document(std::string& problem)
    {
        JsonNode root;
        if (ReadValue(root, 0)) {
            SkipBlanks();
            if (m_pos == m_text.size()) return root;
            m_fault = "text after the end of the document";
        }
        problem = "line " + std::to_string(LineOfFault()) + ": " + m_fault;
        return std::nullopt;
    }

private:
    // Returns false so that a caller can record the fault and fail in one expression.
    bool Fault(const char* what)
    {
        m_fault = what;
        return false;
    }
    // Counts the newlines before the position where reading stopped, so the first line is 1.
    int LineOfFault() const
    {
        int line = 1;
        for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) line += m_text[i] == '\n';
        return line;
    }
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' ||
                                         m_text[m_pos] == '\r'))
            ++m_pos;
    }
    // Blanks are skipped even when c does not follow; c itself is consumed only on a match.
    bool Next(char c)
    {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Skips no blanks and leaves the position alone on a mismatch, so alternatives can be tried in
    // turn.
    bool Word(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word) return false;
        m_pos += word.size();
        return true;
    }

    bool ReadValue(JsonNode& node, int depth)
    {
        if (depth > kMaxDepth) return Fault("nested too deep");
        SkipBlanks();
        if (m_pos >= m_text.size()) return Fault("the document ends where a value was expected");
        const char c = m_text[m_pos];
        if (c == '{') return ReadObject(node, depth);
        if (c == '[') return ReadArray(node, depth);
        if (c == '"') {
            node.kind = JsonNode::Kind::Text;
            return ReadText(node.text);
        }
        // The callers pass a fresh node, whose kind is already Null.
        if (Word("null")) return true;
        if (Word("true") || Word("false")) {
            node.kind = JsonNode::Kind::Boolean;
            // c was taken before Word moved the position, so it is still the first letter of the
            // word.
            node.boolean = c == 't';
            return true;
        }
        return ReadNumber(node);
    }

    bool ReadObject(JsonNode& node, int depth)
    {
        node.kind = JsonNode::Kind::Object;
        ++m_pos;
        if (Next('}')) return true;
        do {
            std::string key;
            if (!Next('"')) return Fault("a member name was expected");
            // Next has consumed the quote, but ReadText expects to stand on it.
            --m_pos;
            if (!ReadText(key)) return false;
            if (!Next(':')) return Fault("':' was expected after a member name");
            // The member is added first and its value read in place. Repeated names are all kept.
            // The reference stays good because the nested call adds only to the new node's own
            // vectors.
            node.members.push_back({std::move(key), JsonNode{}});
            if (!ReadValue(node.members.back().value, depth + 1)) return false;
        } while (Next(','));
        return Next('}') || Fault("',' or '}' was expected");
    }

    bool ReadArray(JsonNode& node, int depth)
    {
        node.kind = JsonNode::Kind::Array;
        ++m_pos;
        if (Next(']')) return true;
        do {
            node.elements.emplace_back();
            // After a trailing comma, as in "[1,]", this meets the bracket and fails, since no
            // value starts with it.
            if (!ReadValue(node.elements.back(), depth + 1)) return false;
        } while (Next(','));
        return Next(']') || Fault("',' or ']' was expected");
    }

    bool ReadHex4(std::uint32_t& code)
    {
        if (m_pos + 4 > m_text.size()) return false;
        // from_chars may stop early, so the end is checked too: "12G4" would otherwise pass as
        // 0x12.
        const auto [end, error] = std::from_chars(m_text.data() + m_pos, m_text.data() + m_pos + 4, code, 16);
        if (error != std::errc{} || end != m_text.data() + m_pos + 4) return false;
        m_pos += 4;
        return true;
    }

    bool ReadText(std::string& out)
    {
        ++m_pos;  // the opening quote
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return Fault("a control character inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) break;
            const char e = m_text[m_pos++];
            // The two strings are paired by index: 'n' is at 5 in the first, and a newline is at 5
            // in the second.
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const std::size_t at = simple.find(e); at != std::string_view::npos) {
                out += meant[at];
                continue;
            }
            std::uint32_t code = 0;
            if (e != 'u' || !ReadHex4(code)) return Fault("a bad escape inside a string");
            if (code >= 0xD800 && code < 0xDC00) {
                std::uint32_t low = 0;
                if (!Word("\\u") || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF)
                    return Fault("a lone surrogate inside a string");
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                return Fault("a lone surrogate inside a string");
            }
            AppendUtf8(out, code);
        }
        return Fault("a string without its closing quote");
    }

    // ReadValue sends everything it does not recognise here, hence the general fault when no digit
    // is found.
    bool ReadNumber(JsonNode& node)
    {
        // JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const std::size_t start = m_pos;
        auto digits = [this] {
            const std::size_t from = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
            return m_pos - from;
        };
        if (m_pos < m_text.size() && m_text[m_pos] == '-') ++m_pos;
        const std::size_t whole = m_pos;
        // The digit count is tested first, so m_text[whole] exists when it is read. "0" and "0.5"
        // pass this test, "01" does not.
        if (digits() == 0 || (m_text[whole] == '0' && m_pos - whole > 1)) return Fault("a value was expected");
        if (m_pos < m_text.size() && m_text[m_pos] == '.' && (++m_pos, digits() == 0))
            return Fault("digits were expected after the decimal point");
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) ++m_pos;
            if (digits() == 0) return Fault("digits were expected in the exponent");
        }
        node.kind = JsonNode::Kind::Number;
        // The grammar was checked above because from_chars alone would accept forms such as "01".
        // A value too large for a double, such as 1e400, is a fault and not infinity.
        const auto [end, error] = std::from_chars(m_text.data() + start, m_text.data() + m_pos, node.number);
        (void)end;
        return error == std::errc{} || Fault("a number out of range");
    }

    // Only a view: the text must outlive the reader, while the nodes hold their own copies.
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_fault;
};

}  // namespace

std::optional<JsonNode> ReadJsonDocument(std::string_view text, std::string& problem)
{
    return DocumentReader(text).Document(problem);
}

}  // namespace sonara4
