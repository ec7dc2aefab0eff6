// Numbers as Windows people write them: "0x" and upper-case hexadecimal digits.
#ifndef TARNWICK_WIN32_HEX_TEXT_H
#define TARNWICK_WIN32_HEX_TEXT_H

#include <cstdint>
#include <string>

namespace tarnwick::win32 {

// The value in at least `digits` digits, zero-padded: Hex(5, 8) is "0x00000005".
inline std::string Hex(std::uint32_t value, int digits = 8)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (; value != 0 || digits > 0; value >>= 4, --digits)
        text.insert(text.begin(), kDigits[value & 0xF]);
    return "0x" + text;
}

}

#endif
