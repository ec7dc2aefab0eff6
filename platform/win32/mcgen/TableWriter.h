// Writes the C++ definition of the system message table from the merged entries.
#ifndef TARNWICK_MCGEN_TABLE_WRITER_H
#define TARNWICK_MCGEN_TABLE_WRITER_H

#include "MessageSource.h"

#include <string>
#include <vector>

namespace tarnwick::mcgen {

// A C++ string literal of UTF-8 text: quotes, backslashes, "?" and control characters
// become escapes; the rest stays as it is.
std::string Literal(const std::string& text);

// The definition of the table object `tableName` (kSystemMessageTable, kNtdllMessageTable).
// Throws SourceError, naming the entry's file and line, for an entry without an English
// text (other than a names-only HRESULT of the Win32 facility whose Win32 code has one),
// or for a text that is not valid UTF-8 or cannot be written in its language's ANSI code
// page. English is column 0; the other languages follow in the order of their LANGIDs.
std::string TableSource(const std::vector<MessageEntry>& entries, const std::string& tableName);

// The tags of the table's languages in column order, one a line ("en-US\nde-DE\n..."):
// the list that the programs' benchmarks and checks read, so that a language folder
// added to the sources reaches them with nothing else changed.
std::string LanguageList(const std::vector<MessageEntry>& entries);

}

#endif
