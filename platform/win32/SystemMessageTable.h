// The system message table: one entry per message identifier, sorted by identifier,
// with the English and Japanese texts in UTF-8 exactly as FormatMessage returns them
// (each line ends in CR LF). It is generated at build time from messages/*.mc.
#ifndef TARNWICK_WIN32_SYSTEM_MESSAGE_TABLE_H
#define TARNWICK_WIN32_SYSTEM_MESSAGE_TABLE_H

#include <windows.h>

#include <span>
#include <string_view>

namespace tarnwick::win32 {

struct SystemMessage {
    DWORD id;
    std::string_view english;
    std::string_view japanese;
};

std::span<const SystemMessage> SystemMessages();

// The entry for an identifier, or nullptr where the table has none.
const SystemMessage* FindSystemMessage(DWORD id);

}

#endif
