// The message tables of the KERNEL32 stand-in as data, for programs that show more of
// them than FormatMessageA does: every entry with its symbolic names, its text in each
// language of the table, and which language serves a user. There are two tables, as on
// the home platform: the system table of Win32 codes and HRESULTs, which
// FORMAT_MESSAGE_FROM_SYSTEM reads, and ntdll's table of NTSTATUS values, which
// FORMAT_MESSAGE_FROM_HMODULE reads with the handle of "ntdll.dll". On Windows a program
// would read its own copy of these facts.
#ifndef TARNWICK_WIN32_MESSAGE_TABLE_H
#define TARNWICK_WIN32_MESSAGE_TABLE_H

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::win32 {

enum class MessageTable { System, Ntdll };

class TableMessage {
public:
    TableMessage(MessageTable table, std::size_t index) : table_(table), index_(index) { }

    DWORD Id() const;
    MessageTable Table() const;
    std::size_t Index() const { return index_; }
    // The symbolic name, then its aliases, separated by single spaces.
    std::string_view Names() const;
    std::vector<std::string_view> NameList() const;
    // The text in one column of MessageLanguages(Table()), in that language's ANSI code
    // page, each line ended by CR LF; empty where the entry has none. Names-only entries
    // (HRESULTs of the Win32 facility with names of their own) have no texts.
    std::string_view Text(std::size_t column) const;
    // The same text in UTF-8.
    std::string Utf8Text(std::size_t column) const;

private:
    MessageTable table_;
    std::size_t index_;
};

// The languages of a table in column order; English is column 0.
std::span<const LANGID> MessageLanguages(MessageTable table);
constexpr std::size_t kEnglishColumn = 0;

std::size_t MessageCount(MessageTable table);
TableMessage MessageAt(MessageTable table, std::size_t index);

// The entry for an identifier, or nullopt where the table has none.
std::optional<TableMessage> FindMessage(MessageTable table, DWORD id);

// The entries that carry a symbolic name, in any ASCII case, in the order of their
// identifiers: none, one, or for a few names that the headers give two values, two.
std::vector<TableMessage> FindMessagesByName(MessageTable table, std::string_view name);

// The entry that holds the text of an identifier in a table: its own, or in the system
// table, for an HRESULT of the Win32 facility that has no text of its own, the Win32 code's.
std::optional<TableMessage> FindMessageWithText(MessageTable table, DWORD id);

// The column of a table that serves a language: the language itself, else another
// sublanguage of it (Hong Kong and Macao read Traditional Chinese, Singapore
// Simplified); nullopt where the table does not speak the language.
std::optional<std::size_t> ColumnServing(MessageTable table, LANGID language);

// The tag of a language, such as "pt-BR"; "" for one not known here.
std::string LanguageTag(LANGID language);

// The language that a tag such as "de", "pt-BR" or "zh-HK" names, in any case; nullopt
// for a tag not of that form or a language not known here.
std::optional<LANGID> LanguageOfTag(std::string_view tag);

struct ServedText {
    // In the code page asked for: the table's own bytes where that is the language's code
    // page, otherwise the conversion, held in the caller's scratch string.
    std::string_view text;
    LANGID language; // of the column that served it
};

// A language the caller names is served in that language or another sublanguage of it,
// with "?" for what the code page cannot hold; nullopt where the table lacks it. The
// user's default language falls back to English where the table lacks it or where the
// code page cannot hold its text, so that the user never reads a row of question marks.
// The code page may be CP_UTF8.
std::optional<ServedText> ServeMessageText(
    TableMessage message, LANGID language, bool userDefault, UINT codePage, std::string& scratch);

}

#endif
