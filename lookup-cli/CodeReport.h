// Everything the table knows of one code, and the ways it is printed.
#ifndef TARNWICK_LOOKUP_CLI_CODE_REPORT_H
#define TARNWICK_LOOKUP_CLI_CODE_REPORT_H

#include "Hresult.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CodeReport {
    DWORD code;
    // The code's own names, then, for an HRESULT of the Win32 facility, its Win32 code's.
    std::vector<std::string_view> names;
    std::optional<HresultParts> hresult;
    std::optional<std::string> message; // UTF-8, one line
    std::string language; // the tag of the message's language
};

// The message in `language`, another sublanguage of it, or English.
CodeReport ReportOf(DWORD code, LANGID language);

// A block of labelled lines, ended by a line feed.
std::string TextBlock(const CodeReport& report);
// One JSON object on one line, ended by a line feed.
std::string JsonLine(const CodeReport& report);
// The code, its first name and the first sentence of its message on one line.
std::string SearchLine(const CodeReport& report);

#endif
