#include "SystemMessageTable.h"

#include <algorithm>

namespace tarnwick::win32 {

const SystemMessage* FindSystemMessage(DWORD id)
{
    const auto table = SystemMessages();
    const auto entry = std::lower_bound(
        table.begin(), table.end(), id, [](const SystemMessage& message, DWORD key) { return message.id < key; });
    return entry != table.end() && entry->id == id ? &*entry : nullptr;
}

}
