// tarnwick-lookup: the system message table from a terminal, for codes met in logs,
// scripts and remote machines, written the way people write them.
#include "Arguments.h"
#include "BashCompletion.h"
#include "CodeReport.h"
#include "Query.h"
#include "Search.h"
#include "Suggestions.h"
#include "TerminalOutput.h"

#include "HexText.h"
#include "MessageTable.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// These are the exit statuses. The usage text in Options.cpp describes the same three to users, so
// changing one means changing the other.
constexpr int kAllFound = 0;
constexpr int kSomeWithoutMessage = 1;
constexpr int kUsageError = 2;

// Writes straight to stderr with the program's prefix, bypassing TerminalOutput. Diagnostics are
// therefore not charset-converted, and a failure here is not reported by Finish.
void Complain(const std::string& message)
{
    std::fputs(("tarnwick-lookup: " + message + "\n").c_str(), stderr);
}

// The reason a query is no code: a hint at hex, or the nearest names.
std::string UnknownQuery(const std::string& query)
{
    std::string message = query + " is not a code or a symbolic name the table knows";
    if (const auto hex = HexReading(query))
        return message + "; for hex write " + tarnwick::win32::Hex(*hex);
    const auto nearest = NearestNames(query);
    // Joins the names as prose: one gives "did you mean A?", two give "A or B?", three give "A, B
    // or C?". With none, the message ends without a question mark.
    for (std::size_t i = 0; i < nearest.size(); ++i)
        message.append(i == 0 ? "; did you mean " : i + 1 == nearest.size() ? " or " : ", ").append(nearest[i]);
    return message + (nearest.empty() ? "" : "?");
}

int Lookup(const Arguments& arguments, LANGID language, TerminalOutput& out)
{
    struct Answer {
        const std::string* query;
        DWORD code;
    };
    std::vector<Answer> answers;
    // Every query is resolved before anything is printed. An unknown query anywhere on the command
    // line therefore stops the run with status 2 and no partial output.
    for (const std::string& query : arguments.operands) {
        const std::vector<DWORD> codes = CodesOfQuery(query);
        if (codes.empty())
            throw UsageError(UnknownQuery(query));
        // A symbolic name with two values adds two answers, and each is printed with its own
        // reports.
        for (const DWORD code : codes)
            answers.push_back({&query, code});
    }
    int status = kAllFound;
    bool first = true;
    for (const Answer& answer : answers) {
        const std::vector<CodeReport> reports = ReportsOf(answer.code, language);
        // A code counts as found when any of its reports carries a message. Status 1 sticks once
        // any code lacks one, while the rest are still printed. The hint appears only where
        // HexReading judges the digits better read as hex.
        if (std::none_of(reports.begin(), reports.end(), [](const CodeReport& r) { return r.message.has_value(); })) {
            status = kSomeWithoutMessage;
            if (const auto hex = HexReading(*answer.query))
                Complain(*answer.query + " read as decimal; for hex write " + tarnwick::win32::Hex(*hex));
        }
        for (const CodeReport& report : reports) {
            // In text mode a blank line separates consecutive reports, with none before the first.
            // JSON mode writes one line per report with no separator.
            out.Write(arguments.json ? JsonLine(report) : (first ? "" : "\n") + TextBlock(report));
            first = false;
        }
    }
    return status;
}

int Search(const Arguments& arguments, LANGID language, TerminalOutput& out)
{
    const std::vector<std::string> words = SearchWords(arguments.operands);
    const std::vector<CodeReport> found = SearchCodes(words, language);
    for (const CodeReport& report : found)
        out.Write(arguments.json ? JsonLine(report) : SearchLine(report));
    if (!found.empty())
        return kAllFound;
    std::string message = "no code's names or messages hold every word";
    // Other languages are scanned only after an empty result, and only the first one with a match
    // is named. The count picks the word: 1 gives "finds 1 code".
    if (const auto other = SearchOtherLanguages(words, language)) {
        message += "; --lang=" + tarnwick::win32::LanguageTag(other->language) + " finds "
            + std::to_string(other->count) + (other->count == 1 ? " code" : " codes");
    }
    Complain(message);
    return kSomeWithoutMessage;
}

int Run(const Arguments& arguments, TerminalOutput& out)
{
    // The language is worked out even for help, version and completion, which ignore it. Without
    // --lang it is the user's UI language.
    const LANGID language = arguments.language.value_or(GetUserDefaultUILanguage());
    switch (arguments.action) {
    case Action::Help:
        out.Write(UsageText());
        return kAllFound;
    case Action::Version:
        out.Write("tarnwick-lookup " TARNWICK_VERSION "\n");
        return kAllFound;
    case Action::BashCompletion:
        out.Write(BashCompletionScript());
        return kAllFound;
    case Action::Search:
        return Search(arguments, language, out);
    case Action::Lookup:
        return Lookup(arguments, language, out);
    }
    return kAllFound;
}

}

int main(int argc, char** argv)
{
    TerminalOutput out(stdout, TerminalCharset());
    int status = kAllFound;
    try {
        // Skips argv[0]. std::min keeps the range empty, rather than past the end, when argc is 0.
        status = Run(ParseArguments({argv + std::min(argc, 1), argv + argc}), out);
    } catch (const UsageError& error) {
        Complain(error.what());
        status = kUsageError;
    }
    // Flushing also happens after a usage error. A write failure overrides whatever status the run
    // chose, replacing it with 2.
    if (const std::string failure = out.Finish(); !failure.empty()) {
        Complain("write error: " + failure);
        return kUsageError;
    }
    return status;
}
