/*
 * Folds text for matching with utf8proc. Invalid bytes are replaced first, since the mapping works
 * on UTF-8. The text is then mapped with compatibility composition and case folding, which gives
 * the NFKC case folding the header describes.
 */
#include "TextFold.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The text with every byte that starts no valid UTF-8 sequence replaced.
std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
            static_cast<utf8proc_ssize_t>(text.size() - at), &character);
        if (length <= 0) {
            valid.append(kReplacementCharacter);
            // Advancing a single byte lets the next byte start a sequence of its own.
            ++at;
            continue;
        }
        valid.append(text.substr(at, static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
    }
    return valid;
}

}

std::string FoldForMatching(std::string_view utf8)
{
    const std::string valid = ValidUtf8(utf8);
    utf8proc_uint8_t* folded = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
        static_cast<utf8proc_ssize_t>(valid.size()), &folded,
        static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
    // utf8proc_map allocates its result with malloc, hence the unique_ptr with free. It is built
    // before the length check so that the failure path frees too.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, &std::free);
    // Should mapping fail, the text is still matched, unfolded but valid UTF-8.
    if (length < 0)
        return valid;
    return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
}
