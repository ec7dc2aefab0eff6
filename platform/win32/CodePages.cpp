#include "CodePages.h"

#include "Transcoder.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tarnwick::win32 {
namespace {

struct CodePageCharset {
    UINT codePage;
    const char* charset;
};

constexpr std::array kCharsets{
    CodePageCharset{874, "CP874"},
    CodePageCharset{932, "CP932"},
    CodePageCharset{936, "CP936"},
    CodePageCharset{949, "CP949"},
    CodePageCharset{950, "CP950"},
    CodePageCharset{1250, "CP1250"},
    CodePageCharset{1251, "CP1251"},
    CodePageCharset{1252, "CP1252"},
    CodePageCharset{1253, "CP1253"},
    CodePageCharset{1254, "CP1254"},
    CodePageCharset{1255, "CP1255"},
    CodePageCharset{1256, "CP1256"},
    CodePageCharset{1257, "CP1257"},
    CodePageCharset{1258, "CP1258"},
    CodePageCharset{CP_UTF8, "UTF-8"},
};

constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr const char* kUtf8 = "UTF-8";
constexpr char16_t kReplacementCharacter = u'\uFFFD';

const char* CharsetOf(UINT codePage)
{
    const auto* entry = std::find_if(
        kCharsets.begin(), kCharsets.end(), [codePage](const CodePageCharset& c) { return c.codePage == codePage; });
    return entry == kCharsets.end() ? nullptr : entry->charset;
}

std::size_t Utf8CharacterLength(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

std::size_t Utf16CharacterLength(std::string_view bytes)
{
    const auto unitAt = [bytes](std::size_t index) {
        char16_t unit = 0;
        if (bytes.size() >= (index + 1) * sizeof unit)
            std::copy_n(bytes.data() + index * sizeof unit, sizeof unit, reinterpret_cast<char*>(&unit));
        return unit;
    };
    const bool surrogatePair = unitAt(0) >= 0xD800 && unitAt(0) <= 0xDBFF && unitAt(1) >= 0xDC00 && unitAt(1) <= 0xDFFF;
    return surrogatePair ? 4 : 2;
}

std::size_t SingleByte(std::string_view)
{
    return 1;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view BytesOf(std::u16string_view text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

}

std::optional<UINT> SupportedCodePage(UINT codePage)
{
    if (codePage == CP_ACP)
        codePage = GetACP();
    const char* charset = CharsetOf(codePage);
    if (charset == nullptr || !CanTranscode(charset, kUtf16) || !CanTranscode(kUtf16, charset))
        return std::nullopt;
    return codePage;
}

std::string Utf8ToCodePage(std::string_view utf8, UINT codePage)
{
    // Every code page we convert to keeps ASCII as it is, and most messages are ASCII.
    if (IsAscii(utf8))
        return std::string(utf8);
    return Transcode(CharsetOf(codePage), kUtf8, utf8, Utf8CharacterLength, "?").bytes;
}

std::u16string CodePageToUtf16(std::string_view bytes, UINT codePage)
{
    const std::u16string_view replacement(&kReplacementCharacter, 1);
    const std::string utf16 = Transcode(kUtf16, CharsetOf(codePage), bytes, SingleByte, BytesOf(replacement)).bytes;
    std::u16string text(utf16.size() / sizeof(char16_t), u'\0');
    std::copy(utf16.begin(), utf16.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(char16_t)),
        reinterpret_cast<char*>(text.data()));
    return text;
}

EncodedText Utf16ToCodePage(std::u16string_view text, UINT codePage, std::string_view defaultChar)
{
    Conversion conversion = Transcode(CharsetOf(codePage), kUtf16, BytesOf(text), Utf16CharacterLength, defaultChar);
    return {std::move(conversion.bytes), conversion.replacedAny};
}

}
