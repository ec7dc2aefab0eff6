#include "MessageText.h"

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <memory>

namespace {

constexpr char kUnknownErrorCode[] = "unknown error code.";
constexpr char kDisplayFormat[] = "%s\n(Code:%08d)\n";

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
    const int value = code;

    char buffer[256];
    const int length = std::snprintf(buffer, sizeof buffer, kDisplayFormat, part, value);
    if (length < 0)
        return std::string();
    const auto size = static_cast<std::size_t>(length);
    if (size < sizeof buffer)
        return std::string(buffer, size);

    // Some system messages are longer than the usual buffer: compose them whole.
    std::string text(size, '\0');
    std::snprintf(text.data(), size + 1, kDisplayFormat, part, value);
    return text;
}
