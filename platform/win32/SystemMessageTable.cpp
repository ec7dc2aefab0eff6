#include "SystemMessageTable.h"

#include "Languages.h"

#include <algorithm>

namespace tarnwick::win32 {

DWORD SystemMessage::Id() const
{
    return SystemMessageTableData().ids[index_];
}

std::string_view SystemMessage::Text(std::size_t column) const
{
    const SystemMessageData& data = SystemMessageTableData();
    const std::size_t at = index_ * data.languages.size() + column;
    return data.texts.substr(data.textOffsets[at], data.textOffsets[at + 1] - data.textOffsets[at]);
}

std::string_view SystemMessage::Names() const
{
    const SystemMessageData& data = SystemMessageTableData();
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
    return SystemMessageTableData().languages;
}

std::size_t SystemMessageCount()
{
    return SystemMessageTableData().ids.size();
}

SystemMessage SystemMessageAt(std::size_t index)
{
    return SystemMessage(index);
}

std::optional<SystemMessage> FindSystemMessage(DWORD id)
{
    const auto ids = SystemMessageTableData().ids;
    const auto entry = std::lower_bound(ids.begin(), ids.end(), id);
    if (entry == ids.end() || *entry != id)
        return std::nullopt;
    return SystemMessage(static_cast<std::size_t>(entry - ids.begin()));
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

}
