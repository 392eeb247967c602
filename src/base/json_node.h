#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sonara4 {

// One value of a JSON document as read: its kind and what it holds, members of an object
// in the order written.
struct JsonNode {
    enum class Kind { Null, Boolean, Number, Text, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonNode> elements;
    std::vector<std::pair<std::string, JsonNode>> members;

    // The member named key of an object; null for a missing member or a value that is no
    // object.
    const JsonNode* Member(std::string_view key) const;
};

// Reads a whole JSON document (RFC 8259, white space around it allowed, nesting up to 64
// deep). Nothing, with "line N: what was wrong" in problem, for anything else.
std::optional<JsonNode> ReadJsonDocument(std::string_view text, std::string& problem);

}  // namespace sonara4
