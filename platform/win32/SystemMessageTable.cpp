/*
 * Reads the two generated message tables. Entries are found by identifier through a binary search
 * over the sorted ids, or by name through nameIndex, compared without regard to ASCII case. A
 * TableMessage is a table and an entry index, and every read goes through TableData. Text lengths
 * come from the offsets alone. Reading a text unpacks its whole zstd block once per process,
 * through UnpackedBlocks, and every later read of that block reuses the unpacked bytes.
 */
#include "SystemMessageTable.h"

#include "AsciiText.h"
#include "CodePages.h"

#include <zstd.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace tarnwick::win32 {
namespace {

// The name that starts at an offset of a table's names, up to the blank or the end of its entry.
std::string_view NameAt(const MessageTableData& table, std::uint32_t start)
{
    // upper_bound finds the first entry offset past start, which is where the entry that holds
    // start ends. With nameOffsets {0, 12, 20} and start 5, the range is names[5, 12), cut at its
    // first blank. start must lie before the last offset.
    const auto end = std::upper_bound(table.nameOffsets.begin(), table.nameOffsets.end(), start);
    const std::string_view rest = table.names.substr(start, *end - start);
    return rest.substr(0, rest.find(' '));
}

std::size_t EntryOfName(const MessageTableData& table, std::uint32_t start)
{
    const auto offsets = table.nameOffsets;
    // The index of the first offset past start, minus one. With {0, 12, 20} and start 12,
    // upper_bound gives index 2, so the name belongs to entry 1.
    return static_cast<std::size_t>(std::upper_bound(offsets.begin(), offsets.end(), start) - offsets.begin()) - 1;
}

// Two overloads let equal_range compare a stored name offset with the searched name in either
// argument order.
struct NameOrder {
    const MessageTableData& table;
    bool operator()(std::uint32_t start, std::string_view name) const
    {
        return CompareIgnoringAsciiCase(NameAt(table, start), name) < 0;
    }
    bool operator()(std::string_view name, std::uint32_t start) const
    {
        return CompareIgnoringAsciiCase(name, NameAt(table, start)) < 0;
    }
};

// Each block is unpacked on its first use and kept for the life of the process: a
// process reads few texts, and a lookup of an unknown code reads none.
class UnpackedBlocks {
public:
    explicit UnpackedBlocks(const MessageTableData& table)
        : table_(table), once_(table.packedBlocks.size()), texts_(table.packedBlocks.size())
    {
    }

    // size is the block's unpacked length, worked out from the text offsets. call_once makes
    // threads that read the same block for the first time wait for a single unpacking.
    std::string_view Texts(std::size_t block, std::size_t size)
    {
        std::call_once(once_[block], [&] {
            std::string& texts = texts_[block];
            texts.resize(size);
            const std::string_view packed = table_.packedBlocks[block];
            // ZSTD_decompress returns either the number of bytes written or an error code, which
            // ZSTD_isError tells apart.
            const std::size_t unpacked = ZSTD_decompress(texts.data(), texts.size(), packed.data(), packed.size());
            // A block that does not unpack whole reads as one without texts.
            if (ZSTD_isError(unpacked) || unpacked != texts.size())
                texts.clear();
        });
        return texts_[block];
    }

private:
    const MessageTableData& table_;
    std::vector<std::once_flag> once_;
    std::vector<std::string> texts_;
};

UnpackedBlocks& Unpacked(MessageTable table)
{
    // Each table's cache is built on the first call that names it.
    static UnpackedBlocks system(kSystemMessageTable);
    static UnpackedBlocks ntdll(kNtdllMessageTable);
    return table == MessageTable::Ntdll ? ntdll : system;
}

}

const MessageTableData& TableData(MessageTable table)
{
    return table == MessageTable::Ntdll ? kNtdllMessageTable : kSystemMessageTable;
}

DWORD TableMessage::Id() const
{
    return TableData(table_).ids[index_];
}

MessageTable TableMessage::Table() const
{
    return table_;
}

std::size_t TextLength(const TableMessage& message, std::size_t column)
{
    const MessageTableData& data = TableData(message.Table());
    // Each column has ids.size() + 1 offsets, the last one closing its final text. With 3 ids,
    // entry 2 of column 1 spans offsets 6 to 7.
    const std::size_t at = column * (data.ids.size() + 1) + message.Index();
    return data.textOffsets[at + 1] - data.textOffsets[at];
}

std::string_view TableMessage::Text(std::size_t column) const
{
    const MessageTableData& data = TableData(table_);
    const std::size_t base = column * (data.ids.size() + 1);
    const std::size_t length = data.textOffsets[base + index_ + 1] - data.textOffsets[base + index_];
    if (length == 0)
        return {};
    // The block that holds the entry: the last of the column's blocks to start at or before it.
    const auto firsts = data.blockFirstEntries;
    const auto columnEnd = firsts.begin() + data.columnBlocks[column + 1];
    // upper_bound over the column's own slice of blockFirstEntries, minus one. With firsts {0, 40,
    // 90} and index_ 55, it stops at 90, so the holder is the block that starts at 40.
    const auto holder = std::upper_bound(firsts.begin() + data.columnBlocks[column], columnEnd, index_) - 1;
    // The first entry after the block, or ids.size() for the column's last block. The difference
    // of their offsets gives the block's unpacked size.
    const std::size_t next = holder + 1 == columnEnd ? data.ids.size() : *(holder + 1);
    const std::uint32_t blockStart = data.textOffsets[base + *holder];
    const std::string_view texts = Unpacked(table_).Texts(
        static_cast<std::size_t>(holder - firsts.begin()), data.textOffsets[base + next] - blockStart);
    const std::size_t start = data.textOffsets[base + index_] - blockStart;
    // A block that failed to unpack is empty, so its texts read as empty instead of going past its
    // end.
    return texts.size() < start + length ? std::string_view() : texts.substr(start, length);
}

std::string TableMessage::Utf8Text(std::size_t column) const
{
    return CodePageToUtf8(Text(column), TableData(table_).codePages[column]);
}

std::string_view TableMessage::Names() const
{
    const MessageTableData& data = TableData(table_);
    // The entry's names, separated by blanks.
    return data.names.substr(data.nameOffsets[index_], data.nameOffsets[index_ + 1] - data.nameOffsets[index_]);
}

std::vector<std::string_view> TableMessage::NameList() const
{
    std::vector<std::string_view> names;
    for (std::string_view rest = Names(); !rest.empty();) {
        const auto space = rest.find(' ');
        names.push_back(rest.substr(0, space));
        // With no blank left, this is the last name. "A B" yields "A" and then "B".
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return names;
}

std::span<const LANGID> MessageLanguages(MessageTable table)
{
    return TableData(table).languages;
}

std::size_t MessageCount(MessageTable table)
{
    return TableData(table).ids.size();
}

TableMessage MessageAt(MessageTable table, std::size_t index)
{
    return TableMessage(table, index);
}

std::optional<TableMessage> FindMessage(MessageTable table, DWORD id)
{
    // A binary search without branches on the data, which a lookup of a code that the
    // table lacks, the common case of a sweep, makes as fast as one that finds it.
    const auto ids = TableData(table).ids;
    const DWORD* first = ids.data();
    // Each step keeps the half that can still hold id, and the loop stops when one candidate is
    // left. With ids {3, 7, 9, 12} and id 9: first[1] = 7 < 9 moves first to 9 and leaves count 2;
    // then first[0] = 9 is not < 9, count becomes 1, and index 2 is found.
    for (std::size_t count = ids.size(); count > 1;) {
        const std::size_t half = count / 2;
        first = first[half - 1] < id ? first + half : first;
        count -= half;
    }
    // The check for no ids comes before *first, so an empty table is never dereferenced.
    if (ids.empty() || *first != id)
        return std::nullopt;
    return TableMessage(table, static_cast<std::size_t>(first - ids.data()));
}

std::vector<TableMessage> FindMessagesByName(MessageTable table, std::string_view name)
{
    const MessageTableData& data = TableData(table);
    // Every offset in nameIndex whose name matches, in any ASCII case.
    const auto [first, last] = std::equal_range(data.nameIndex.begin(), data.nameIndex.end(), name, NameOrder{data});
    std::vector<TableMessage> found;
    for (auto it = first; it != last; ++it)
        found.emplace_back(table, EntryOfName(data, *it));
    // Results are returned in ascending identifier order.
    std::sort(found.begin(), found.end(), [](TableMessage a, TableMessage b) { return a.Id() < b.Id(); });
    return found;
}

}
