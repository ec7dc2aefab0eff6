#include "ErrorCodeReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

// 10^32 is a multiple of 2^32, so from place 32 on every weight is zero modulo 2^32 and
// only the last 32 bytes of a text can change its code.
constexpr std::size_t kPlacesThatCount = 32;

// The weight of each column of a 32-byte window, leftmost first: 10^31 ... 10^0, wrapped.
constexpr auto kColumnWeights = [] {
    std::array<std::uint32_t, kPlacesThatCount> weights{};
    std::uint32_t weight = 1;
    for (std::size_t column = kPlacesThatCount; column-- > 0;) {
        weights[column] = weight;
        weight *= 10;
    }
    return weights;
}();

}

std::int32_t ErrorCodeFromText(std::string_view text)
{
    // The tail is right-aligned in a window of "0"s, which add nothing, so every text
    // costs the same fixed, branch-free work whatever its length.
    std::array<unsigned char, kPlacesThatCount> window;
    window.fill('0');
    const std::size_t places = std::min(text.size(), kPlacesThatCount);
    if (places > 0) // an empty view may hold no pointer at all
        std::memcpy(window.data() + kPlacesThatCount - places, text.data() + text.size() - places, places);

    std::uint32_t sum = 0;
    for (std::size_t column = 0; column < kPlacesThatCount; ++column) {
        const std::uint32_t digit = static_cast<std::uint32_t>(window[column]) - '0';
        sum += (digit < 10 ? digit : 0) * kColumnWeights[column];
    }
    return static_cast<std::int32_t>(sum);
}
