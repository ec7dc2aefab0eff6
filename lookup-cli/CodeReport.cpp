/*
 * Builds reports on a code from the system and ntdll message tables and renders them as labelled
 * text, single JSON lines or one search line. ReportsOf asks the system table first and keeps that
 * report only if it found names or a message. It then looks the code up in ntdll's table, clearing
 * the N bit when the code is an HRESULT_FROM_NT. If neither table knows the code, a system report
 * with an empty table name stands in. Messages are served in UTF-8 and flattened to one line
 * before they are stored.
 */
#include "CodeReport.h"

#include "HexText.h"
#include "MessageTable.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace tarnwick::win32;

void AppendNames(std::vector<std::string_view>& names, const TableMessage& message)
{
    // A linear search keeps the first-seen order and drops a name already added, for example when
    // an HRESULT and its Win32 code share one.
    for (const std::string_view name : message.NameList()) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
}

// The table's lines end in CR LF; a report is one line.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (const char c : text) {
        if (c == '\n')
            line += ' ';
        else if (c != '\r')
            line += c;
    }
    // A trailing CR LF turns into a trailing space, which is trimmed here: "Done.\r\n" becomes
    // "Done.".
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

std::string Signed(DWORD code)
{
    // Reinterpreting the bits gives the signed view: 0x80070005 prints as -2147024891.
    return std::to_string(static_cast<std::int32_t>(code));
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            json += escape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string_view FirstSentence(std::string_view text)
{
    constexpr std::string_view kIdeographicFullStop = "\xE3\x80\x82";
    // The cut keeps the period and drops everything after the first ". ": "Bad. Retry." becomes
    // "Bad.".
    if (const auto stop = text.find(". "); stop != std::string_view::npos)
        text = text.substr(0, stop + 1);
    // The ideographic full stop is checked in what remains, so the earlier of the two stops wins.
    if (const auto stop = text.find(kIdeographicFullStop); stop != std::string_view::npos)
        text = text.substr(0, stop + kIdeographicFullStop.size());
    return text;
}

void Serve(CodeReport& report, const TableMessage& message, LANGID language)
{
    std::string scratch;
    // The report gets a message only when one is served, and its language tag is that of the text
    // actually served, which can differ from the one asked for.
    if (const auto served = ServeMessageText(message, language, true, CP_UTF8, scratch)) {
        report.message = OneLine(served->text);
        report.language = LanguageTag(served->language);
    }
}

}

CodeReport SystemReportOf(DWORD code, LANGID language)
{
    CodeReport report{
        code, code < 0x10000 ? "win32" : "hresult", {}, HresultPartsOf(code), std::nullopt, std::nullopt, {}};
    if (const auto own = FindMessage(MessageTable::System, code))
        AppendNames(report.names, *own);
    // For a failure of the Win32 facility, the embedded Win32 code's names follow the code's own:
    // 0x80070005 adds the names of code 5.
    if (HRESULT_SEVERITY(code) == SEVERITY_ERROR && HRESULT_FACILITY(code) == FACILITY_WIN32) {
        if (const auto win32 = FindMessage(MessageTable::System, HRESULT_CODE(code)))
            AppendNames(report.names, *win32);
    }
    // The message is found by a lookup separate from the one used for names.
    if (const auto message = FindMessageWithText(MessageTable::System, code))
        Serve(report, *message, language);
    return report;
}

CodeReport NtstatusReportOf(const TableMessage& status, DWORD code, LANGID language)
{
    // The severity is read from the entry's own Id rather than from `code`: 0xC0000005 >> 30 = 3
    // gives "error". The facility is bits 16 to 27, and the code is the low 16 bits.
    constexpr std::string_view kSeverities[] = {"success", "informational", "warning", "error"};
    const DWORD value = status.Id();
    CodeReport report{code, "ntstatus", {}, std::nullopt,
        NtstatusParts{kSeverities[value >> 30], (value >> 16) & 0x0FFF, value & 0xFFFF, value}, std::nullopt, {}};
    AppendNames(report.names, status);
    Serve(report, status, language);
    return report;
}

std::vector<CodeReport> ReportsOf(DWORD code, LANGID language)
{
    std::vector<CodeReport> reports;
    CodeReport system = SystemReportOf(code, language);
    // A system reading with neither names nor a message is left out, so ntdll's reading can stand
    // alone.
    if (!system.names.empty() || system.message)
        reports.push_back(std::move(system));
    // HRESULT_FROM_NT sets the N bit of a status.
    constexpr DWORD kNtBit = 0x10000000;
    // The N bit is cleared only when the top bit is also set: 0xD0000022 → 0xC0000022, while a
    // plain Win32 code is looked up unchanged.
    const DWORD status = (code & kNtBit) != 0 && code >= 0x80000000 ? code & ~kNtBit : code;
    if (const auto message = FindMessage(MessageTable::Ntdll, status))
        reports.push_back(NtstatusReportOf(*message, code, language));
    if (reports.empty()) {
        CodeReport unknown = SystemReportOf(code, language);
        // Clearing the table name makes JsonLine print "table":null for a code no table knows.
        unknown.table = "";
        reports.push_back(std::move(unknown));
    }
    return reports;
}

std::string TextBlock(const CodeReport& report)
{
    std::string names;
    for (const std::string_view name : report.names)
        names.append(names.empty() ? "" : ", ").append(name);
    std::string block = Hex(report.code) + "\n";
    const auto line = [&block](std::string_view label, const std::string& value) {
        // Labels are padded to 12 columns, so "signed" (6 characters) gets 6 spaces. Every label
        // used here is shorter than 12.
        block.append("  ").append(label).append(12 - label.size(), ' ').append(value).append("\n");
    };
    line("signed", Signed(report.code));
    line("unsigned", std::to_string(report.code));
    if (report.ntstatus) {
        // Where the code is an HRESULT_FROM_NT, the status it carries.
        const bool carried = report.ntstatus->status != report.code;
        line("names",
            "NTSTATUS " + names + (carried ? " (HRESULT_FROM_NT of " + Hex(report.ntstatus->status) + ")" : ""));
        line("severity", std::string(report.ntstatus->severity));
        line("facility", std::to_string(report.ntstatus->facility));
        line("code", std::to_string(report.ntstatus->code));
    } else {
        line("names", names.empty() ? "(none)" : names);
    }
    // The constructors here fill at most one of hresult and ntstatus, so severity and facility
    // print once.
    if (report.hresult) {
        const HresultParts& parts = *report.hresult;
        line("severity", parts.failure ? "failure" : "success");
        line("facility",
            (parts.facilityName.empty() ? std::string("unnamed") : std::string(parts.facilityName)) + " ("
                + std::to_string(parts.facility) + ")");
        line("code", std::to_string(parts.code));
    }
    line("message", report.message ? *report.message : "(the table has no message for this code)");
    return block;
}

std::string JsonLine(const CodeReport& report)
{
    std::string json = "{\"code\":" + std::to_string(report.code) + ",\"hex\":" + JsonString(Hex(report.code))
        + ",\"signed\":" + Signed(report.code) + ",\"names\":[";
    for (std::size_t i = 0; i < report.names.size(); ++i)
        json.append(i == 0 ? "" : ",").append(JsonString(report.names[i]));
    json += "],\"message\":" + (report.message ? JsonString(*report.message) : "null");
    // The language is printed only alongside a message, and is null otherwise.
    json += ",\"language\":" + (report.message ? JsonString(report.language) : "null");
    json += ",\"table\":" + (report.table.empty() ? "null" : JsonString(report.table));
    if (report.ntstatus) {
        json += ",\"severity\":" + JsonString(report.ntstatus->severity);
        json += ",\"facility\":" + std::to_string(report.ntstatus->facility);
        // "ntstatus" holds the status in decimal, which for an HRESULT_FROM_NT differs from
        // "code".
        json += ",\"ntstatus\":" + std::to_string(report.ntstatus->status);
    }
    if (report.hresult) {
        const HresultParts& parts = *report.hresult;
        json += ",\"severity\":" + JsonString(parts.failure ? "failure" : "success");
        json += ",\"facility\":" + std::to_string(parts.facility);
        json += ",\"facility_name\":" + (parts.facilityName.empty() ? "null" : JsonString(parts.facilityName));
    }
    return json + "}\n";
}

std::string SearchLine(const CodeReport& report)
{
    // An unnamed code shows "-", and a code without a message shows an empty sentence.
    return Hex(report.code) + "  " + std::string(report.names.empty() ? "-" : report.names.front()) + "  "
        + std::string(FirstSentence(report.message.value_or(""))) + "\n";
}
