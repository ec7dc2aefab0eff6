// Finds codes by words of their names or messages.
#ifndef TARNWICK_LOOKUP_CLI_SEARCH_H
#define TARNWICK_LOOKUP_CLI_SEARCH_H

#include "CodeReport.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The words of the arguments: each argument split at blanks, so that a quoted phrase
// finds what its words find. Throws UsageError for an argument that holds no word.
std::vector<std::string> SearchWords(const std::vector<std::string>& arguments);

// The report of every code whose names, message in `language` or English message hold
// all the words, folded alike (see TextFold.h); in the order of the table.
std::vector<CodeReport> SearchCodes(const std::vector<std::string>& words, LANGID language);

// Where a search in one language finds nothing: the first other language of the table
// whose messages hold every word, with how many codes it finds there.
struct OtherLanguageMatches {
    LANGID language;
    std::size_t count;
};
std::optional<OtherLanguageMatches> SearchOtherLanguages(const std::vector<std::string>& words, LANGID language);

#endif
