// Finds codes by words of their names or messages.
#ifndef TARNWICK_LOOKUP_CLI_SEARCH_H
#define TARNWICK_LOOKUP_CLI_SEARCH_H

#include "CodeReport.h"

#include <windows.h>

#include <string>
#include <vector>

// The report of every code whose names, message in `language` or English message hold
// all the words, ignoring case; in the order of the table.
std::vector<CodeReport> SearchCodes(const std::vector<std::string>& words, LANGID language);

#endif
