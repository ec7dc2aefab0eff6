// Reads a code the way people write one: decimal (negative down to -2147483648, taken
// as its 32 bits), hexadecimal with 0x, or a symbolic name in any case.
#ifndef TARNWICK_LOOKUP_CLI_QUERY_H
#define TARNWICK_LOOKUP_CLI_QUERY_H

#include <windows.h>

#include <string_view>
#include <vector>

// The codes a query names: one for a number, and for a symbolic name every value the
// headers give it (a few names have two). Empty for anything else, a name the table does
// not know included.
std::vector<DWORD> CodesOfQuery(std::string_view query);

#endif
