/*
 * Converts text between Windows code pages, UTF-8 and UTF-16 using iconv through Transcode. Pure
 * ASCII is returned as it is, so no converter is loaded for it. Single-byte code pages are decoded
 * through a 256-entry table built once per thread, and encoded through the inverse table sorted by
 * character. Double-byte pages and UTF-8 go through iconv on each call.
 */
#include "CodePages.h"

#include "Languages.h"
#include "Transcoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

namespace tarnwick::win32 {
namespace {

// Native byte order, so the bytes iconv writes can be copied straight into char16_t (Utf16From),
// and char16_t memory can be handed to iconv as bytes (BytesOf).
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr const char* kUtf8 = "UTF-8";
constexpr char16_t kReplacementCharacter = u'\uFFFD';

// The number of bytes taken by the UTF-16 character at the start: 4 for a high surrogate followed
// by a low one, else 2. A unit past the end reads as 0, so a lone high surrogate at the end counts
// as 2.
std::size_t Utf16CharacterLength(std::string_view bytes)
{
    const auto unitAt = [bytes](std::size_t index) {
        char16_t unit = 0;
        // Copied byte by byte because the view's data need not be aligned for char16_t.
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

std::u16string Utf16From(const std::string& bytes)
{
    // An odd trailing byte is dropped: 5 bytes give 2 units.
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(char16_t)),
        reinterpret_cast<char*>(text.data()));
    return text;
}

// Languages.cpp gives these code pages to Japanese, Simplified Chinese, Korean and Traditional
// Chinese; they get no byte tables and are converted by iconv.
bool IsDoubleByteCodePage(UINT codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

using ByteTable = std::array<char16_t, 256>;

// Every byte of a single-byte code page decoded on its own, once per code page.
const ByteTable& ByteTableOf(UINT codePage)
{
    // Each thread has its own cache, so no lock is needed; a code page is found by a linear search
    // over the few built so far.
    thread_local std::vector<std::pair<UINT, ByteTable>> tables;
    for (const auto& [tableCodePage, table] : tables) {
        if (tableCodePage == codePage)
            return table;
    }
    ByteTable table;
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        const char single = static_cast<char>(byte);
        const std::u16string text = Utf16From(
            Transcode(kUtf16, IconvCharsetOf(codePage), {&single, 1}, SingleByte, BytesOf({&kReplacementCharacter, 1}))
                .bytes);
        // A byte that does not decode alone to exactly one UTF-16 unit maps to U+FFFD.
        table[byte] = text.size() == 1 ? text.front() : kReplacementCharacter;
    }
    return tables.emplace_back(codePage, table).second;
}

// The characters of a single-byte code page with their bytes, in the order of the characters.
using EncodingTable = std::vector<std::pair<char16_t, char>>;

// The inverse of ByteTableOf: bytes that decode to U+FFFD are left out, so they are never written.
const EncodingTable& EncodingTableOf(UINT codePage)
{
    thread_local std::vector<std::pair<UINT, EncodingTable>> tables;
    for (const auto& [tableCodePage, table] : tables) {
        if (tableCodePage == codePage)
            return table;
    }
    const ByteTable& decoding = ByteTableOf(codePage);
    EncodingTable table;
    for (std::size_t byte = 0; byte < decoding.size(); ++byte) {
        if (decoding[byte] != kReplacementCharacter)
            table.emplace_back(decoding[byte], static_cast<char>(byte));
    }
    // Pairs sort by character and then by byte; std::unique then keeps one pair for a character
    // that several bytes decode to, the first in that order.
    std::sort(table.begin(), table.end());
    table.erase(
        std::unique(table.begin(), table.end(), [](auto a, auto b) { return a.first == b.first; }), table.end());
    return tables.emplace_back(codePage, std::move(table)).second;
}

}

std::optional<UINT> SupportedCodePage(UINT codePage)
{
    // CP_ACP becomes the process's ANSI code page. A page is accepted only if it has an iconv name
    // and converters in both directions with UTF-16.
    if (codePage == CP_ACP)
        codePage = GetACP();
    const char* charset = IconvCharsetOf(codePage);
    if (charset == nullptr || !CanTranscode(charset, kUtf16) || !CanTranscode(kUtf16, charset))
        return std::nullopt;
    return codePage;
}

// UTF-8 input is returned as given, without checking that it is valid.
std::string CodePageToUtf8(std::string_view bytes, UINT codePage)
{
    // Every code page keeps ASCII as it is, and most messages are ASCII.
    if (IsAscii(bytes) || codePage == CP_UTF8)
        return std::string(bytes);
    return Transcode(kUtf8, IconvCharsetOf(codePage), bytes, SingleByte, "\xEF\xBF\xBD").bytes;
}

EncodedText CodePageToCodePage(std::string_view bytes, UINT from, UINT to)
{
    // ASCII needs no lookup in either code page, and usedDefaultChar stays false.
    if (IsAscii(bytes))
        return {std::string(bytes)};
    const std::u16string text = CodePageToUtf16(bytes, from);
    // Double-byte targets have no encoding table and go through iconv, with "?" as the default
    // character.
    if (IsDoubleByteCodePage(to))
        return Utf16ToCodePage(text, to, "?");
    const EncodingTable& table = EncodingTableOf(to);
    EncodedText encoded;
    encoded.bytes.reserve(text.size());
    // Each UTF-16 unit is looked up alone, so a surrogate pair becomes two "?". Each unit that is
    // found gives one byte.
    for (const char16_t character : text) {
        const auto entry = std::lower_bound(
            table.begin(), table.end(), character, [](const auto& pair, char16_t c) { return pair.first < c; });
        const bool found = entry != table.end() && entry->first == character;
        encoded.bytes += found ? entry->second : '?';
        encoded.usedDefaultChar = encoded.usedDefaultChar || !found;
    }
    return encoded;
}

std::u16string CodePageToUtf16(std::string_view bytes, UINT codePage)
{
    // Every code page here keeps ASCII as it is; most texts a program shows are ASCII,
    // and they need no converter loaded.
    if (IsAscii(bytes))
        return std::u16string(bytes.begin(), bytes.end());
    // UTF-8 and double-byte sources go through iconv below; every other page goes through its
    // table, giving exactly one UTF-16 unit per byte.
    if (codePage != CP_UTF8 && !IsDoubleByteCodePage(codePage)) {
        // Byte by byte: iconv would join a letter and a following combining mark of code
        // pages 1255 and 1258 into one character, which Windows does not.
        const ByteTable& table = ByteTableOf(codePage);
        std::u16string text(bytes.size(), u'\0');
        std::transform(bytes.begin(), bytes.end(), text.begin(),
            [&](char byte) { return table[static_cast<unsigned char>(byte)]; });
        return text;
    }
    const std::u16string_view replacement(&kReplacementCharacter, 1);
    return Utf16From(Transcode(kUtf16, IconvCharsetOf(codePage), bytes, SingleByte, BytesOf(replacement)).bytes);
}

bool IsLeadByte(UINT codePage, unsigned char byte)
{
    // Code page 932 has two lead-byte ranges; the other double-byte pages use 0x81 to 0xFE, and a
    // single-byte page has none.
    if (codePage == 932)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return IsDoubleByteCodePage(codePage) && byte >= 0x81 && byte <= 0xFE;
}

EncodedText Utf16ToCodePage(std::u16string_view text, UINT codePage, std::string_view defaultChar)
{
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; }))
        return {std::string(text.begin(), text.end())};
    // Transcode measures the input with Utf16CharacterLength, so a surrogate pair counts as one
    // character; its replacedAny becomes usedDefaultChar.
    Conversion conversion
        = Transcode(IconvCharsetOf(codePage), kUtf16, BytesOf(text), Utf16CharacterLength, defaultChar);
    return {std::move(conversion.bytes), conversion.replacedAny};
}

}
