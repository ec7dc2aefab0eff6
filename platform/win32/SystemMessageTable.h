// The system message table, generated at build time from messages/*.mc: one entry per
// message identifier, sorted, with its symbolic names and one text per language of the
// table, in UTF-8 exactly as FormatMessage returns them (each line ends in CR LF). It is
// stored as identifiers and offsets into constant blocks of text, so that loading the
// program does no work per entry.
#ifndef TARNWICK_WIN32_SYSTEM_MESSAGE_TABLE_H
#define TARNWICK_WIN32_SYSTEM_MESSAGE_TABLE_H

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarnwick::win32 {

// What mcgen generates: for entry i and language column c, the text runs from
// textOffsets[i * languages.size() + c] to the next offset (empty where the entry has
// none), and its names from nameOffsets[i] to nameOffsets[i + 1].
struct SystemMessageData {
    std::span<const LANGID> languages;
    std::span<const DWORD> ids;
    std::span<const std::uint32_t> textOffsets;
    std::span<const std::uint32_t> nameOffsets;
    std::string_view texts;
    std::string_view names;
};

const SystemMessageData& SystemMessageTableData();

class SystemMessage {
public:
    explicit SystemMessage(std::size_t index) : index_(index) { }

    DWORD Id() const;
    // The text in one column of SystemMessageLanguages(); empty where the entry has none.
    std::string_view Text(std::size_t column) const;
    // The symbolic name, then its aliases, separated by single spaces; names-only entries
    // (HRESULTs of the Win32 facility with names of their own) have no texts.
    std::string_view Names() const;
    // The same names one by one.
    std::vector<std::string_view> NameList() const;

private:
    std::size_t index_;
};

// HRESULT_FROM_WIN32: failure, facility 7, the Win32 code in the low word.
constexpr bool IsWin32Hresult(DWORD id)
{
    return (id & 0xFFFF0000u) == 0x80070000u;
}
constexpr DWORD Win32CodeOf(DWORD hresult)
{
    return hresult & 0xFFFFu;
}

// The languages of the table in column order; English is column 0.
std::span<const LANGID> SystemMessageLanguages();
constexpr std::size_t kEnglishColumn = 0;

std::size_t SystemMessageCount();
SystemMessage SystemMessageAt(std::size_t index);

// The entry for an identifier, or nullopt where the table has none.
std::optional<SystemMessage> FindSystemMessage(DWORD id);

// The column that serves a language: the language itself, else another sublanguage of
// it (Hong Kong and Macao read Traditional Chinese, Singapore Simplified); nullopt where
// the table does not speak the language.
std::optional<std::size_t> ColumnServing(LANGID language);

}

#endif
