#include "ErrorCodeReader.h"

#include <algorithm>
#include <cstddef>

namespace {

// 10^32 is a multiple of 2^32, so from place 32 on every weight is zero modulo 2^32 and
// only the last 32 bytes of a text can change its code.
constexpr std::size_t kPlacesThatCount = 32;

}

std::int32_t ErrorCodeFromText(std::string_view text)
{
    const std::string_view tail = text.substr(text.size() - std::min(text.size(), kPlacesThatCount));
    std::uint32_t code = 0;
    for (const char c : tail) {
        const std::uint32_t digit = static_cast<unsigned char>(c) - std::uint32_t{'0'};
        code = code * 10 + (digit < 10 ? digit : 0);
    }
    return static_cast<std::int32_t>(code);
}
