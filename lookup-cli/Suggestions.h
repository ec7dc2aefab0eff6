// What a query that the table does not know may have meant.
#ifndef TARNWICK_LOOKUP_CLI_SUGGESTIONS_H
#define TARNWICK_LOOKUP_CLI_SUGGESTIONS_H

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The symbolic names nearest to a mistyped one by edit distance, ignoring case: those
// of the smallest distance, at most three, and none where even the nearest is too far
// to be a slip.
std::vector<std::string_view> NearestNames(std::string_view name);

// For a query of hexadecimal digits written without 0x, the code they spell: for a
// decimal query that has no message but whose digits read as hex have one, or for a
// query with hex letters that is no name. nullopt where hex would not help.
std::optional<DWORD> HexReading(std::string_view query);

#endif
