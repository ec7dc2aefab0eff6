// One iconv conversion, opened once per thread and reused: opening a converter costs
// far more than a short conversion.
#ifndef TARNWICK_WIN32_TRANSCODER_H
#define TARNWICK_WIN32_TRANSCODER_H

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick::win32 {

// The iconv name of a Windows code page, or nullptr for one that is not converted.
const char* IconvCharsetOf(unsigned codePage);

// How many bytes the character at the start of `bytes` takes in the source encoding;
// this many are skipped when it cannot be converted.
using CharacterLength = std::size_t (*)(std::string_view bytes);

struct Conversion {
    std::string bytes;
    bool replacedAny = false;
};

// Converts `input` from one iconv charset to another, putting `replacement` in place of
// every character that cannot be converted. Callers pass only charsets that
// CanTranscode accepts; for any other pair the result is empty.
Conversion Transcode(const char* toCharset, const char* fromCharset, std::string_view input,
    CharacterLength characterLength, std::string_view replacement);

bool CanTranscode(const char* toCharset, const char* fromCharset);

}

#endif
