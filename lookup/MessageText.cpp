#include "MessageText.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {

constexpr char kUnknownErrorCode[] = "unknown error code.";

struct LocalFreeDeleter {
    void operator()(char* text) const { LocalFree(text); }
};

using SystemMessage = std::unique_ptr<char, LocalFreeDeleter>;

SystemMessage FetchSystemMessage(std::int32_t code)
{
    LPSTR text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), LANG_USER_DEFAULT, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    return SystemMessage(text);
}

}

std::string ComposeMessageText(std::int32_t code)
{
    const SystemMessage message = FetchSystemMessage(code);
    return DisplayText(message ? message.get() : kUnknownErrorCode, code);
}

std::string DisplayText(const char* part, std::int32_t code)
{
    // "%s\n(Code:%08d)\n": the code in decimal, zero-padded to eight characters, a minus
    // sign counting toward the eight and standing before the zeros.
    char number[11]; // a sign and ten digits
    char* const end = number + sizeof number;
    char* digits = end;
    std::uint32_t magnitude = code < 0 ? 0u - static_cast<std::uint32_t>(code) : static_cast<std::uint32_t>(code);
    do {
        *--digits = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const std::ptrdiff_t width = code < 0 ? 7 : 8;
    while (end - digits < width)
        *--digits = '0';
    if (code < 0)
        *--digits = '-';

    // Laid out in place, with one allocation: the text is composed for every lookup.
    constexpr char kCodeLine[] = "\n(Code:";
    const std::size_t partLength = std::strlen(part);
    const auto numberLength = static_cast<std::size_t>(end - digits);
    std::string text(partLength + sizeof kCodeLine - 1 + numberLength + 2, '\0');
    char* out = std::copy_n(part, partLength, text.data());
    out = std::copy_n(kCodeLine, sizeof kCodeLine - 1, out);
    out = std::copy_n(digits, numberLength, out);
    *out++ = ')';
    *out = '\n';
    return text;
}
