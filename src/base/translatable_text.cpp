/*
 * Looks texts up through one translator shared by the whole program and fills numbered places in
 * patterns.
 */
#include "base/translatable_text.h"

#include <atomic>
#include <vector>

namespace sonara4 {
namespace {

std::atomic<UiTextTranslator> g_translator{nullptr};

}  // namespace

void SetUiTextTranslator(UiTextTranslator translator) { g_translator.store(translator); }

std::string UiText(const char* context, const char* text)
{
    // Loaded once, so the pointer tested is the one called even if another thread replaces it in
    // between.
    if (const UiTextTranslator translator = g_translator.load())
        if (std::string translated = translator(context, text); !translated.empty()) return translated;
    return text;
}

std::string FillArgs(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // One digit is read, so "%10" is argument 1 followed by "0". Inserted values are not
        // scanned again, and "%2" with one argument is copied as it stands.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace sonara4
