#include "SystemMessageTable.h"

#include "AsciiText.h"
#include "CodePages.h"

#include <algorithm>

namespace tarnwick::win32 {
namespace {

// The name that starts at an offset of the names, up to the blank or the end of its entry.
std::string_view NameAt(std::uint32_t start)
{
    const SystemMessageData& data = kSystemMessageTable;
    const auto end = std::upper_bound(data.nameOffsets.begin(), data.nameOffsets.end(), start);
    const std::string_view rest = data.names.substr(start, *end - start);
    return rest.substr(0, rest.find(' '));
}

std::size_t EntryOfName(std::uint32_t start)
{
    const auto offsets = kSystemMessageTable.nameOffsets;
    return static_cast<std::size_t>(std::upper_bound(offsets.begin(), offsets.end(), start) - offsets.begin()) - 1;
}

struct NameOrder {
    bool operator()(std::uint32_t start, std::string_view name) const
    {
        return CompareIgnoringAsciiCase(NameAt(start), name) < 0;
    }
    bool operator()(std::string_view name, std::uint32_t start) const
    {
        return CompareIgnoringAsciiCase(name, NameAt(start)) < 0;
    }
};

}

DWORD SystemMessage::Id() const
{
    return kSystemMessageTable.ids[index_];
}

std::string_view SystemMessage::Text(std::size_t column) const
{
    const SystemMessageData& data = kSystemMessageTable;
    const std::size_t at = index_ * data.languages.size() + column;
    return data.texts.substr(data.textOffsets[at], data.textOffsets[at + 1] - data.textOffsets[at]);
}

std::string SystemMessage::Utf8Text(std::size_t column) const
{
    return CodePageToUtf8(Text(column), kSystemMessageTable.codePages[column]);
}

std::string_view SystemMessage::Names() const
{
    const SystemMessageData& data = kSystemMessageTable;
    return data.names.substr(data.nameOffsets[index_], data.nameOffsets[index_ + 1] - data.nameOffsets[index_]);
}

std::vector<std::string_view> SystemMessage::NameList() const
{
    std::vector<std::string_view> names;
    for (std::string_view rest = Names(); !rest.empty();) {
        const auto space = rest.find(' ');
        names.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return names;
}

std::span<const LANGID> SystemMessageLanguages()
{
    return kSystemMessageTable.languages;
}

std::size_t SystemMessageCount()
{
    return kSystemMessageTable.ids.size();
}

SystemMessage SystemMessageAt(std::size_t index)
{
    return SystemMessage(index);
}

std::optional<SystemMessage> FindSystemMessage(DWORD id)
{
    // A binary search without branches on the data, which a lookup of a code that the
    // table lacks, the common case of a sweep, makes as fast as one that finds it.
    const auto ids = kSystemMessageTable.ids;
    const DWORD* first = ids.data();
    for (std::size_t count = ids.size(); count > 1;) {
        const std::size_t half = count / 2;
        first = first[half - 1] < id ? first + half : first;
        count -= half;
    }
    if (ids.empty() || *first != id)
        return std::nullopt;
    return SystemMessage(static_cast<std::size_t>(first - ids.data()));
}

UINT CodePageOfColumn(std::size_t column)
{
    return kSystemMessageTable.codePages[column];
}

std::vector<SystemMessage> FindSystemMessagesByName(std::string_view name)
{
    const auto index = kSystemMessageTable.nameIndex;
    const auto [first, last] = std::equal_range(index.begin(), index.end(), name, NameOrder{});
    std::vector<SystemMessage> found;
    for (auto it = first; it != last; ++it)
        found.emplace_back(EntryOfName(*it));
    std::sort(found.begin(), found.end(), [](SystemMessage a, SystemMessage b) { return a.Id() < b.Id(); });
    return found;
}

}
