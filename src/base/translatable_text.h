#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's own words in the language the user reads. The layers without Qt hold their
// texts in English and mark them for the translation tools; the desktop program installs a
// translator, every other program (the command-line tool, the simulator, tests) keeps the
// English text as it is written here.

// Marks a text for the translation tools without translating it (an alias of
// QT_TRANSLATE_NOOP for lupdate): tables of texts that the window translates when it shows them.
#define SONARA4_TR_NOOP(context, text) text

namespace sonara4 {

// Turns a text of the given context into the user's language; returns an empty text to keep it.
using UiTextTranslator = std::string (*)(const char* context, const char* text);

// Installs the translator of the desktop program (null: English again).
void SetUiTextTranslator(UiTextTranslator translator);

// The text in the user's language; the text itself when there is no translator or it has no
// translation. Also the mark of the text for lupdate (an alias of translate).
std::string UiText(const char* context, const char* text);

// pattern with %1, %2, ... replaced by the arguments in order (up to nine); a % not followed
// by the number of an argument stays as it is. The English patterns give the same texts as
// the pieces joined by hand.
std::string FillArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace sonara4
