// Which language's text of a system message is served, and in which bytes.
#ifndef TARNWICK_WIN32_MESSAGE_LANGUAGE_H
#define TARNWICK_WIN32_MESSAGE_LANGUAGE_H

#include "SystemMessageTable.h"

#include <optional>
#include <string>

namespace tarnwick::win32 {

struct ServedText {
    std::string text; // in the code page asked for
    LANGID language; // of the column that served it
};

// The entry that holds the text of an identifier: its own, or for an HRESULT of the
// Win32 facility that has no text of its own, the Win32 code's.
std::optional<SystemMessage> FindMessageWithText(DWORD id);

// A language the caller names is served in that language or another sublanguage of it,
// with "?" for what the code page cannot hold; nullopt where the table lacks it. The
// user's default language falls back to English where the table lacks it or where the
// code page cannot hold its text, so that the user never reads a row of question marks.
std::optional<ServedText> ServeMessageText(SystemMessage message, LANGID language, bool userDefault, UINT codePage);

}

#endif
