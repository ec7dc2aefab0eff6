// Case-insensitive comparison of names and of message texts in UTF-8.
#ifndef TARNWICK_LOOKUP_CLI_TEXT_FOLD_H
#define TARNWICK_LOOKUP_CLI_TEXT_FOLD_H

#include <string>
#include <string_view>

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The text with every letter in lower case, for any script that has case; bytes that
// are not UTF-8 stay as they are.
std::string FoldCase(std::string_view utf8);

#endif
