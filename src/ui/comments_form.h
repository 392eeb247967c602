#pragma once

#include <string>

namespace sonara4 {

// The comments dialog's texts. The store keeps lines ended by CR LF; the text field shows
// plain line breaks (LF).

// The stored comments as the field shows them: without the blank lines and white space
// that the block adds before and after the text, and with LF line ends.
std::string CommentsForEdit(const std::string& stored);

// The field's text as it is stored: CR LF line ends, and every line longer than 100
// characters broken after each 100 characters. Each line the user made is broken on its
// own, so that text stored before is stored again unchanged and short lines stay whole.
std::string CommentsForStore(const std::string& edited);

}  // namespace sonara4
