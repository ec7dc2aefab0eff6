// Small helpers for text that the stand-ins and the programs on them share: case without
// locale for ASCII names, blanks around a field, and the length of a UTF-8 sequence.
#ifndef TARNWICK_WIN32_ASCII_TEXT_H
#define TARNWICK_WIN32_ASCII_TEXT_H

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tarnwick::win32 {

constexpr char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Negative, zero or positive as a comes before, with or after b, ignoring ASCII case.
constexpr int CompareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto y = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return CompareIgnoringAsciiCase(a, b) == 0;
}

// The text without the blanks, tabs and carriage returns around it.
constexpr std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// How many bytes the UTF-8 sequence that starts with this byte takes; 1 for a byte that
// starts none, so that a scan always moves on.
constexpr std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

}

#endif
