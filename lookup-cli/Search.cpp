/*
 * Implements --search: arguments are split into words, the words and each code's text are folded
 * with FoldForMatching, and a code matches when every folded word is a substring of its text.
 * SearchCodes walks the system table and then the ntdll table. SearchOtherLanguages is a separate
 * pass over the other message columns, used after an empty result.
 */
#include "Search.h"

#include "Arguments.h"
#include "MessageTable.h"
#include "TextFold.h"

#include <algorithm>

namespace {

using namespace tarnwick::win32;

bool HoldsEveryWord(const std::string& folded, const std::vector<std::string>& words)
{
    // This is a substring test, not a whole-word test, so "deni" matches "denied". An empty word
    // list matches every code.
    return std::all_of(
        words.begin(), words.end(), [&](const std::string& w) { return folded.find(w) != std::string::npos; });
}

std::vector<std::string> Folded(const std::vector<std::string>& words)
{
    std::vector<std::string> folded;
    for (const std::string& word : words)
        folded.push_back(FoldForMatching(word));
    return folded;
}

}

std::vector<std::string> SearchWords(const std::vector<std::string>& arguments)
{
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    std::vector<std::string> words;
    for (const std::string& argument : arguments) {
        const std::size_t before = words.size();
        for (std::size_t start = argument.find_first_not_of(kBlanks); start != std::string::npos;) {
            const std::size_t end = argument.find_first_of(kBlanks, start);
            words.push_back(argument.substr(start, end - start));
            start = argument.find_first_not_of(kBlanks, end);
        }
        // Comparing counts, rather than testing the argument, rejects an argument of only blanks
        // such as " " as well as an empty one.
        if (words.size() == before)
            throw UsageError("--search needs words, and \"" + argument + "\" holds none");
    }
    return words;
}

std::vector<CodeReport> SearchCodes(const std::vector<std::string>& words, LANGID language)
{
    const std::vector<std::string> folded = Folded(words);
    std::vector<CodeReport> found;
    for (const MessageTable table : {MessageTable::System, MessageTable::Ntdll}) {
        for (std::size_t i = 0; i < MessageCount(table); ++i) {
            const TableMessage entry = MessageAt(table, i);
            // A report is built for every entry because its message in the requested language is
            // part of what is searched. Only matching reports are kept.
            CodeReport report = table == MessageTable::System ? SystemReportOf(entry.Id(), language)
                                                              : NtstatusReportOf(entry, entry.Id(), language);
            std::string haystack(entry.Names());
            // Newlines join the parts. Words were split at blanks, newline included, so no word
            // can match across two parts.
            haystack.append("\n").append(report.message.value_or(""));
            haystack.append("\n").append(entry.Utf8Text(kEnglishColumn));
            if (HoldsEveryWord(FoldForMatching(haystack), folded))
                found.push_back(std::move(report));
        }
    }
    return found;
}

std::optional<OtherLanguageMatches> SearchOtherLanguages(const std::vector<std::string>& words, LANGID language)
{
    const std::vector<std::string> folded = Folded(words);
    const auto languages = MessageLanguages(MessageTable::System);
    const auto searched = ColumnServing(MessageTable::System, language);
    for (std::size_t column = 0; column < languages.size(); ++column) {
        // English and the column serving the requested language are skipped, since SearchCodes has
        // looked at them.
        if (column == kEnglishColumn || column == searched)
            continue;
        std::size_t count = 0;
        for (const MessageTable table : {MessageTable::System, MessageTable::Ntdll}) {
            // Columns are indexed by the system table's language list. The ntdll table is looked
            // up by language, and where it serves none it adds nothing. Only message text counts
            // here, not names.
            const auto tableColumn = ColumnServing(table, languages[column]);
            for (std::size_t i = 0; tableColumn && i < MessageCount(table); ++i)
                count += HoldsEveryWord(FoldForMatching(MessageAt(table, i).Utf8Text(*tableColumn)), folded) ? 1u : 0u;
        }
        // Stops at the first column with any match in the list's order, not at the column with the
        // most matches.
        if (count > 0)
            return OtherLanguageMatches{languages[column], count};
    }
    return std::nullopt;
}
