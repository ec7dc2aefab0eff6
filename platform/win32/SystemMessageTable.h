// How mcgen lays out a message table, generated at build time from message-compiler
// sources into a library of its own that both programs share: one entry per message
// identifier, sorted, with its symbolic names and one text per language of the table in
// that language's ANSI code page, exactly as FormatMessage returns them (each line ends
// in CR LF). It is stored as identifiers and offsets into constant blocks of text, so
// that loading the program does no work per entry. There are two tables, as on the home
// platform: the system table (messages/) and ntdll's (ntdll-messages/).
#ifndef TARNWICK_WIN32_SYSTEM_MESSAGE_TABLE_H
#define TARNWICK_WIN32_SYSTEM_MESSAGE_TABLE_H

#include "MessageTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarnwick::win32 {

// For language column c, codePages[c] is the ANSI code page of languages[c], in which
// its texts are stored, one after another. Entry i's text in column c runs from
// textOffsets[c * (ids.size() + 1) + i] to the next offset (empty where the entry has
// none). The column is packed with zstd in blocks of whole texts: its blocks are
// packedBlocks[columnBlocks[c]] up to packedBlocks[columnBlocks[c + 1]], block b holding
// the texts of entries blockFirstEntries[b] up to the next block's first (or the last
// entry). An entry's names run from nameOffsets[i] to nameOffsets[i + 1]. nameIndex holds the
// offset in `names` of every name, in the order of the names in upper case.
struct MessageTableData {
    std::span<const LANGID> languages;
    std::span<const UINT> codePages;
    std::span<const DWORD> ids;
    std::span<const std::uint32_t> textOffsets;
    std::span<const std::uint32_t> nameOffsets;
    std::span<const std::uint32_t> nameIndex;
    std::span<const std::uint32_t> columnBlocks;
    std::span<const std::uint32_t> blockFirstEntries;
    std::span<const std::string_view> packedBlocks;
    std::string_view names;
};

// Defined in the tables' library, as constant data that needs no code to set up.
extern const MessageTableData kSystemMessageTable;
extern const MessageTableData kNtdllMessageTable;

const MessageTableData& TableData(MessageTable table);

// The length of an entry's text in a column, found without unpacking anything.
std::size_t TextLength(const TableMessage& message, std::size_t column);

// ColumnServing without its memory of the user's language, for working that out.
std::optional<std::size_t> FindColumnServing(const MessageTableData& table, LANGID language);

}

#endif
