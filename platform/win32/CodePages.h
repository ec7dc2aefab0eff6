// Conversions between Windows code pages, UTF-8 and UTF-16, done with iconv. A
// character that the target cannot hold becomes the replacement ("?" in a code page,
// U+FFFD in UTF-16), as Windows does; no conversion ever fails half-way.
#ifndef TARNWICK_WIN32_CODE_PAGES_H
#define TARNWICK_WIN32_CODE_PAGES_H

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::win32 {

// The code page itself, with CP_ACP resolved; nullopt for a code page we cannot convert.
std::optional<UINT> SupportedCodePage(UINT codePage);

struct EncodedText {
    std::string bytes;
    bool usedDefaultChar = false;
};

// For code pages that SupportedCodePage accepts. What the target cannot hold becomes "?"
// (U+FFFD in UTF-8); a single-byte target is written through a table of its characters.
std::string CodePageToUtf8(std::string_view bytes, UINT codePage);
EncodedText CodePageToCodePage(std::string_view bytes, UINT from, UINT to);
std::u16string CodePageToUtf16(std::string_view bytes, UINT codePage);
// Whether a byte starts a two-byte character in a code page.
bool IsLeadByte(UINT codePage, unsigned char byte);

EncodedText Utf16ToCodePage(std::u16string_view text, UINT codePage, std::string_view defaultChar);

}

#endif
