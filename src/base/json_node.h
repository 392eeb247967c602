#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonara4 {

struct JsonMember;

// One value of a JSON document as read: its kind and what it holds, members of an object
// in the order written.
struct JsonNode {
    enum class Kind { Null, Boolean, Number, Text, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonNode> elements;
    std::vector<JsonMember> members;

    // The member named key of an object; null for a missing member or a value that is no
    // object.
    const JsonNode* Member(std::string_view key) const;
};

// A named member of an object. Its own type rather than a pair: a pair needs the node whole
// where the node names it, which not every standard library accepts.
struct JsonMember {
    std::string name;
    JsonNode value;
};

// Reads a whole JSON document (RFC 8259, white space around it allowed, nesting up to 64
// deep). Nothing, with "line N: what was wrong" in problem, for anything else.
std::optional<JsonNode> ReadJsonDocument(std::string_view text, std::string& problem);

}  // namespace sonara4
