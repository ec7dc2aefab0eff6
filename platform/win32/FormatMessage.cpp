// FormatMessageA for messages from the message tables: the system's (FROM_SYSTEM) and
// ntdll's (FROM_HMODULE with the handle of "ntdll.dll"), searched in that order where
// both are asked for. It supports what programs ask of it for such messages (with
// IGNORE_INSERTS, into an allocated or a caller's buffer) and refuses everything else
// with ERROR_INVALID_PARAMETER rather than guess.
#include "CodePages.h"
#include "MessageTable.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace tarnwick::win32;

constexpr DWORD kSupportedFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
    | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS;
constexpr DWORD kSources = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_FROM_HMODULE;

struct LanguageRequest {
    LANGID language;
    bool userDefault;
};

// The neutral identifiers stand for the user's UI language.
std::optional<LanguageRequest> ResolveLanguage(DWORD languageId)
{
    if (languageId > 0xFFFF)
        return std::nullopt;
    const auto language = static_cast<LANGID>(languageId);
    if (PRIMARYLANGID(language) == LANG_NEUTRAL) {
        if (SUBLANGID(language) > SUBLANG_SYS_DEFAULT)
            return std::nullopt;
        return LanguageRequest{GetUserDefaultUILanguage(), true};
    }
    return LanguageRequest{language, false};
}

DWORD Fail(DWORD error)
{
    SetLastError(error);
    return 0;
}

DWORD Store(std::string_view text, bool allocate, LPSTR buffer, DWORD size)
{
    char* target = buffer;
    if (allocate) {
        target = static_cast<char*>(LocalAlloc(LMEM_FIXED, std::max<SIZE_T>(text.size() + 1, size)));
        if (target == nullptr)
            return Fail(ERROR_NOT_ENOUGH_MEMORY);
        *reinterpret_cast<LPSTR*>(buffer) = target;
    } else if (text.size() + 1 > size) {
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::memcpy(target, text.data(), text.size());
    target[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
}

// The process's ANSI code page, as far as it can be converted to; it does not change
// while the process runs.
UINT ProcessCodePage()
{
    static const UINT codePage = SupportedCodePage(CP_ACP).value_or(CP_UTF8);
    return codePage;
}

}

DWORD WINAPI FormatMessageA(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId, LPSTR lpBuffer,
    DWORD nSize, va_list* /*Arguments: inserts are ignored*/)
{
    const auto language = ResolveLanguage(dwLanguageId);
    if ((dwFlags & ~kSupportedFlags) != 0 || (dwFlags & kSources) == 0 || (dwFlags & FORMAT_MESSAGE_IGNORE_INSERTS) == 0
        || lpBuffer == nullptr || !language)
        return Fail(ERROR_INVALID_PARAMETER);
    // Of the modules, only ntdll has a message table; the system's is searched after it.
    const bool fromModule = (dwFlags & FORMAT_MESSAGE_FROM_HMODULE) != 0;
    const bool fromSystem = (dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) != 0;
    const bool fromNtdll = fromModule && lpSource == GetModuleHandleA("ntdll.dll");
    if (fromModule && !fromNtdll && !fromSystem)
        return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);

    auto message = fromNtdll ? FindMessageWithText(MessageTable::Ntdll, dwMessageId) : std::nullopt;
    if (!message && fromSystem)
        message = FindMessageWithText(MessageTable::System, dwMessageId);
    if (!message)
        return Fail(ERROR_MR_MID_NOT_FOUND);
    std::string scratch;
    const auto served
        = ServeMessageText(*message, language->language, language->userDefault, ProcessCodePage(), scratch);
    if (!served)
        return Fail(ERROR_RESOURCE_LANG_NOT_FOUND);
    return Store(served->text, (dwFlags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0, lpBuffer, nSize);
}
