// MultiByteToWideChar and WideCharToMultiByte with Windows' conventions for lengths: -1
// for a zero-terminated input (the terminator is converted too), an output size of 0
// to ask for the size needed, and 0 with the last error set on any failure.
#include "CodePages.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

using namespace tarnwick::win32;

template <typename Char> std::size_t ZeroTerminatedLength(const Char* text)
{
    return std::basic_string_view<Char>(text).size() + 1;
}

int Fail(DWORD error)
{
    SetLastError(error);
    return 0;
}

// Checks the arguments, converts, and stores the result as Windows would.
template <typename In, typename Out, typename Convert>
int ConvertText(
    UINT codePage, DWORD flags, const In* input, int inputLength, Out* output, int outputLength, Convert convert)
{
    const auto supported = SupportedCodePage(codePage);
    if (!supported || input == nullptr || inputLength == 0 || inputLength < -1 || outputLength < 0
        || (output == nullptr && outputLength != 0)
        || static_cast<const void*>(input) == static_cast<const void*>(output))
        return Fail(ERROR_INVALID_PARAMETER);
    if (flags != 0)
        return Fail(ERROR_INVALID_FLAGS);

    const std::size_t length = inputLength == -1 ? ZeroTerminatedLength(input) : static_cast<std::size_t>(inputLength);
    const auto converted = convert(std::basic_string_view<In>(input, length), *supported);
    if (converted.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    const int needed = static_cast<int>(converted.size());
    if (outputLength == 0)
        return needed;
    if (needed > outputLength)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::copy(converted.begin(), converted.end(), output);
    return needed;
}

}

int WINAPI MultiByteToWideChar(
    UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte, LPWSTR lpWideCharStr, int cchWideChar)
{
    return ConvertText(CodePage, dwFlags, lpMultiByteStr, cbMultiByte, lpWideCharStr, cchWideChar,
        [](std::string_view bytes, UINT codePage) { return CodePageToUtf16(bytes, codePage); });
}

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar,
    LPSTR lpMultiByteStr, int cbMultiByte, LPCCH lpDefaultChar, LPBOOL lpUsedDefaultChar)
{
    if (lpUsedDefaultChar != nullptr)
        *lpUsedDefaultChar = FALSE;
    return ConvertText(CodePage, dwFlags, lpWideCharStr, cchWideChar, lpMultiByteStr, cbMultiByte,
        [&](std::u16string_view text, UINT codePage) {
            // The default character is one character, not a string: one byte, or two
            // where the first is a lead byte.
            const std::string_view defaultChar = lpDefaultChar == nullptr          ? "?"
                : IsLeadByte(codePage, static_cast<unsigned char>(*lpDefaultChar)) ? std::string_view(lpDefaultChar, 2)
                                                                                   : std::string_view(lpDefaultChar, 1);
            EncodedText encoded = Utf16ToCodePage(text, codePage, defaultChar);
            if (lpUsedDefaultChar != nullptr && encoded.usedDefaultChar)
                *lpUsedDefaultChar = TRUE;
            return std::move(encoded.bytes);
        });
}
