// Which language's text of a system message is served, and in which bytes. The table
// keeps each language in its own ANSI code page, so the usual request, the user's
// language in the user's code page, copies bytes; only a request in another code page
// converts.
#include "CodePages.h"
#include "Languages.h"
#include "MessageTable.h"

namespace tarnwick::win32 {
namespace {

bool HasText(const std::optional<SystemMessage>& message)
{
    return message && !message->Text(kEnglishColumn).empty();
}

// HRESULT_FROM_WIN32: failure, facility 7, the Win32 code in the low word.
std::optional<DWORD> Win32CodeOf(DWORD hresult)
{
    if (HRESULT_SEVERITY(hresult) != SEVERITY_ERROR || HRESULT_FACILITY(hresult) != FACILITY_WIN32)
        return std::nullopt;
    return HRESULT_CODE(hresult);
}

EncodedText InCodePage(SystemMessage message, std::size_t column, UINT codePage)
{
    const std::string_view text = message.Text(column);
    const UINT stored = AnsiCodePageOf(SystemMessageLanguages()[column]);
    if (stored == codePage)
        return {std::string(text)};
    if (codePage == CP_UTF8)
        return {CodePageToUtf8(text, stored)};
    return CodePageToCodePage(text, stored, codePage);
}

}

std::optional<SystemMessage> FindMessageWithText(DWORD id)
{
    if (auto message = FindSystemMessage(id); HasText(message))
        return message;
    if (const auto code = Win32CodeOf(id)) {
        if (auto win32 = FindSystemMessage(*code); HasText(win32))
            return win32;
    }
    return std::nullopt;
}

std::optional<std::size_t> ColumnServing(LANGID language)
{
    const auto languages = SystemMessageLanguages();
    std::optional<std::size_t> sameLanguage;
    for (std::size_t column = 0; column < languages.size(); ++column) {
        if (languages[column] == language)
            return column;
        if (PRIMARYLANGID(languages[column]) != PRIMARYLANGID(language))
            continue;
        // Of several sublanguages, the one written in the same script, which shares its code page.
        if (!sameLanguage || AnsiCodePageOf(languages[column]) == AnsiCodePageOf(language))
            sameLanguage = column;
    }
    return sameLanguage;
}

std::optional<ServedText> ServeMessageText(SystemMessage message, LANGID language, bool userDefault, UINT codePage)
{
    const auto english = [&]() -> std::optional<ServedText> {
        return ServedText{
            InCodePage(message, kEnglishColumn, codePage).bytes, SystemMessageLanguages()[kEnglishColumn]};
    };
    const auto column = ColumnServing(language);
    if (!column || message.Text(*column).empty())
        return userDefault ? english() : std::nullopt;
    EncodedText encoded = InCodePage(message, *column, codePage);
    if (encoded.usedDefaultChar && userDefault)
        return english();
    return ServedText{std::move(encoded.bytes), SystemMessageLanguages()[*column]};
}

}
