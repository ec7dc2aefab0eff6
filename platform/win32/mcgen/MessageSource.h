// Reads message-compiler (.mc) sources: LanguageNames declarations, then entries of
// MessageId, SymbolicName, Aliases (more names of the same code, separated by blanks)
// and one text per Language, each text ended by a line that holds only ".". MessageId
// takes the full 32-bit identifier, decimal or 0x-hex; left empty it is one more than
// the entry before. Lines starting with ";" are comments. The texts of one identifier
// may come from several files, one file per language say; they are merged by identifier.
#ifndef TARNWICK_MCGEN_MESSAGE_SOURCE_H
#define TARNWICK_MCGEN_MESSAGE_SOURCE_H

#include "HexText.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::mcgen {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MessageText {
    std::uint16_t language;
    std::string text; // UTF-8, every line ended by CR LF, as FormatMessage returns it
};

struct MessageEntry {
    std::uint32_t id = 0;
    std::string symbolicName;
    std::vector<std::string> aliases;
    std::vector<MessageText> texts;
    std::string file;
    int line = 0;

    const std::string* TextIn(std::uint16_t language) const;
};

using win32::Hex;

// Throws SourceError naming the file and line of the first fault.
std::vector<MessageEntry> ParseMessageSource(std::string_view source, const std::string& fileName);

// Every entry of the files, merged by identifier and sorted; two texts in one language
// for an identifier, or two different symbolic names, are a SourceError.
std::vector<MessageEntry> ReadMessageSources(const std::vector<std::string>& paths);

}

#endif
