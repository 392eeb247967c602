#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sonara4 {

// A small JSON writer for the tool's output: compact text, keys in the order written.
// Strings are taken as UTF-8; control characters are escaped and every byte that is not
// part of a valid UTF-8 character comes out as \ufffd, so the output is always valid JSON.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view value);
    JsonWriter& Int(long long value);
    // The shortest text that reads back as the same double, whole numbers below 10^15 without
    // an exponent; null for NaN and infinities, which JSON cannot hold.
    JsonWriter& Double(double value);
    // The same for a single-precision value: the shortest text that reads back as that float
    // (63.3, not the 63.29999923706055 of its double).
    JsonWriter& Float(float value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    JsonWriter& StringArray(const std::vector<std::string>& values);

    const std::string& Text() const { return m_out; }
    // Writes the text so far to out and forgets it; writing goes on where it stopped.
    JsonWriter& FlushTo(std::ostream& out);

    // value as a JSON string literal, quotes included.
    static std::string Quote(std::string_view value);

private:
    void Separate();
    template <typename Number>
    JsonWriter& Shortest(Number value);

    std::string m_out;
    bool m_needComma = false;
};

}  // namespace sonara4
