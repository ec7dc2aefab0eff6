/*
 * Converts between byte strings in a Windows code page and the toolkit's UTF-16 strings, each in
 * two passes: a first Win32 call with no buffer measures the result, and a second fills a buffer
 * of exactly that size.
 */
#include "AnsiText.h"

#include <limits>

QString FromCodePage(std::string_view bytes, UINT codePage)
{
    // Empty input, or input longer than the converter's int length can hold, gives an empty
    // string.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return QString();
    const int length = static_cast<int>(bytes.size());
    // A failed conversion returns 0 here, which leads to an empty result.
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    std::u16string text(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), size);
    return QString::fromUtf16(text.data(), size);
}

std::string ToCodePage(const QString& text, UINT codePage)
{
    if (text.isEmpty())
        return std::string();
    const auto* units = reinterpret_cast<const WCHAR*>(text.utf16());
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(codePage, 0, units, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, units, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}
