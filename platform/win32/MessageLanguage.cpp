// Which language's text of a message is served, and in which bytes. The tables keep each
// language in its own ANSI code page, so the usual request, the user's language in the
// user's code page, copies bytes; only a request in another code page converts.
#include "CodePages.h"
#include "Languages.h"
#include "SystemMessageTable.h"

namespace tarnwick::win32 {
namespace {

bool HasText(const std::optional<TableMessage>& message)
{
    return message && TextLength(*message, kEnglishColumn) != 0;
}

// HRESULT_FROM_WIN32: failure, facility 7, the Win32 code in the low word.
std::optional<DWORD> Win32CodeOf(DWORD hresult)
{
    if (HRESULT_SEVERITY(hresult) != SEVERITY_ERROR || HRESULT_FACILITY(hresult) != FACILITY_WIN32)
        return std::nullopt;
    return HRESULT_CODE(hresult);
}

// The text of a column in a code page; false where the code page lacks a character of it.
bool InCodePage(TableMessage message, std::size_t column, UINT codePage, std::string& scratch, std::string_view& text)
{
    text = message.Text(column);
    const UINT stored = TableData(message.Table()).codePages[column];
    if (stored == codePage)
        return true;
    bool complete = true;
    if (codePage == CP_UTF8) {
        scratch = CodePageToUtf8(text, stored);
    } else {
        EncodedText encoded = CodePageToCodePage(text, stored, codePage);
        scratch = std::move(encoded.bytes);
        complete = !encoded.usedDefaultChar;
    }
    text = scratch;
    return complete;
}

}

std::optional<TableMessage> FindMessageWithText(MessageTable table, DWORD id)
{
    if (auto message = FindMessage(table, id); HasText(message))
        return message;
    if (const auto code = Win32CodeOf(id); code && table == MessageTable::System) {
        if (auto win32 = FindMessage(table, *code); HasText(win32))
            return win32;
    }
    return std::nullopt;
}

std::optional<std::size_t> FindColumnServing(const MessageTableData& table, LANGID language)
{
    std::optional<std::size_t> sameLanguage;
    for (std::size_t column = 0; column < table.languages.size(); ++column) {
        if (table.languages[column] == language)
            return column;
        if (PRIMARYLANGID(table.languages[column]) != PRIMARYLANGID(language))
            continue;
        // Of several sublanguages, the one written in the same script, which shares its code page.
        if (!sameLanguage || table.codePages[column] == AnsiCodePageOf(language))
            sameLanguage = column;
    }
    return sameLanguage;
}

std::optional<std::size_t> ColumnServing(MessageTable table, LANGID language)
{
    // The user's language is asked for on almost every call, and does not change.
    static const LANGID userLanguage = GetUserDefaultUILanguage();
    static const std::optional<std::size_t> userColumns[]
        = {FindColumnServing(kSystemMessageTable, userLanguage), FindColumnServing(kNtdllMessageTable, userLanguage)};
    if (language == userLanguage)
        return userColumns[table == MessageTable::Ntdll ? 1 : 0];
    return FindColumnServing(TableData(table), language);
}

std::optional<ServedText> ServeMessageText(
    TableMessage message, LANGID language, bool userDefault, UINT codePage, std::string& scratch)
{
    const auto languages = MessageLanguages(message.Table());
    std::string_view text;
    const auto column = ColumnServing(message.Table(), language);
    if (column && TextLength(message, *column) != 0) {
        if (InCodePage(message, *column, codePage, scratch, text) || !userDefault)
            return ServedText{text, languages[*column]};
    } else if (!userDefault) {
        return std::nullopt;
    }
    InCodePage(message, kEnglishColumn, codePage, scratch, text);
    return ServedText{text, languages[kEnglishColumn]};
}

}
