// Everything the table knows of one code, and the ways it is printed.
#ifndef TARNWICK_LOOKUP_CLI_CODE_REPORT_H
#define TARNWICK_LOOKUP_CLI_CODE_REPORT_H

#include "Hresult.h"
#include "MessageTable.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parts of an NTSTATUS: severity in the top two bits, facility in bits 16 to 27.
struct NtstatusParts {
    std::string_view severity; // success, informational, warning or error
    unsigned facility;
    unsigned code;
    DWORD status; // the NTSTATUS itself, which differs from the code for an HRESULT_FROM_NT
};

// One reading of a code, by the table that knows it.
struct CodeReport {
    DWORD code;
    std::string_view table; // "win32", "hresult" or "ntstatus"; "" where no table knows the code
    // The code's own names, then, for an HRESULT of the Win32 facility, its Win32 code's.
    std::vector<std::string_view> names;
    std::optional<HresultParts> hresult;
    std::optional<NtstatusParts> ntstatus;
    std::optional<std::string> message; // UTF-8, one line
    std::string language; // the tag of the message's language
};

// Every reading the tables have of a code: as a Win32 code or HRESULT where the system
// table knows it, as an NTSTATUS where ntdll's does (an HRESULT_FROM_NT included); one
// report without a message where neither does. Messages are in `language`, another
// sublanguage of it, or English.
std::vector<CodeReport> ReportsOf(DWORD code, LANGID language);

// The system table's reading of a code, with or without a message.
CodeReport SystemReportOf(DWORD code, LANGID language);
// ntdll's reading of an entry of its table, as the status itself or as `code`, an
// HRESULT_FROM_NT of it.
CodeReport NtstatusReportOf(const tarnwick::win32::TableMessage& status, DWORD code, LANGID language);

// A block of labelled lines, ended by a line feed.
std::string TextBlock(const CodeReport& report);
// One JSON object on one line, ended by a line feed.
std::string JsonLine(const CodeReport& report);
// The code, its first name and the first sentence of its message on one line.
std::string SearchLine(const CodeReport& report);

#endif
