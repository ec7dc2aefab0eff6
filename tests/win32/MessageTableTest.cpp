// Checks the whole system message table: its sources and what was compiled from them.
#include "MessageTable.h"
#include "MessageSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarnwick::mcgen::MessageEntry;

// The language every entry with texts must have, and the first column of each compiled table.
constexpr std::uint16_t kEnglish = 0x0409;

// Codes that share an English text on purpose, by symbolic name.
const std::set<std::pair<std::string, std::string>> kIntendedDuplicates = {};

using tarnwick::win32::MessageTable;

// Each table with the folder of its sources; every test below checks both.
struct Table {
    MessageTable table;
    const char* folder;
};

// Lets GoogleTest name the parameter in failure output instead of dumping its bytes.
void PrintTo(const Table& table, std::ostream* out)
{
    *out << (table.table == MessageTable::System ? "the system table" : "ntdll's table");
}

std::vector<std::string> SourcePaths(const char* folder)
{
    std::vector<std::string> paths;
    // Recurses so that language subfolders are read along with the top folder.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ".mc")
            paths.push_back(file.path().string());
    }
    return paths;
}

class MessageTables : public ::testing::TestWithParam<Table> {
protected:
    MessageTable Compiled() const { return GetParam().table; }
    const std::vector<MessageEntry>& Sources() const
    {
        // Parsed once per folder and kept for the rest of the run; the returned reference stays
        // valid because map elements do not move when others are added.
        static std::map<std::string, std::vector<MessageEntry>> sources;
        const char* folder = GetParam().folder;
        if (!sources.contains(folder))
            sources[folder] = tarnwick::mcgen::ReadMessageSources(SourcePaths(folder));
        return sources[folder];
    }
};

// Every TEST_P runs once per table; the lambda names the instances System and Ntdll.
INSTANTIATE_TEST_SUITE_P(Both, MessageTables,
    ::testing::Values(
        Table{MessageTable::System, TARNWICK_MESSAGE_DIR}, Table{MessageTable::Ntdll, TARNWICK_NTDLL_MESSAGE_DIR}),
    [](const ::testing::TestParamInfo<Table>& tested) {
        return tested.param.table == MessageTable::System ? "System" : "Ntdll";
    });

std::string Where(const MessageEntry& entry)
{
    return entry.file + ":" + std::to_string(entry.line) + " " + entry.symbolicName;
}

std::set<std::string> Inserts(const std::string& text)
{
    // Captures the numbers 1 to 99 after %; for "%1 of %12 or %1" the set is {1, 12}, so order and
    // repeats are ignored when languages are compared.
    static const std::regex insert("%([1-9][0-9]?)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), insert); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

bool HasStrayPercent(const std::string& text)
{
    // Matches a % that does not start an insert of one or two digits ending there: "100%", "%%",
    // "%0" and "%123" are stray, "%12." is not.
    static const std::regex stray("%(?![1-9][0-9]?(?![0-9]))");
    return std::regex_search(text, stray);
}

bool IsNamesOnly(const MessageEntry& entry)
{
    return entry.texts.empty();
}

TEST_P(MessageTables, EveryEntryHasEveryLanguageWithTheSameInserts)
{
    ASSERT_FALSE(Sources().empty());
    for (const MessageEntry& entry : Sources()) {
        EXPECT_FALSE(entry.symbolicName.empty()) << Where(entry);
        if (IsNamesOnly(entry))
            continue;
        // Dereferenced without a check, relying on TableSource's refusal of any entry with texts
        // but no English one.
        const std::string& english = *entry.TextIn(kEnglish);
        EXPECT_FALSE(HasStrayPercent(english)) << Where(entry);
        // The languages come from the system table even when the ntdll table is tested, so both
        // source folders must cover them.
        for (const LANGID language : tarnwick::win32::MessageLanguages(MessageTable::System)) {
            const std::string* text = entry.TextIn(language);
            ASSERT_TRUE(text != nullptr) << Where(entry) << " has no text in " << std::hex << language;
            EXPECT_EQ(Inserts(english), Inserts(*text)) << Where(entry) << " in " << std::hex << language;
            EXPECT_FALSE(HasStrayPercent(*text)) << Where(entry) << " in " << std::hex << language;
        }
    }
}

// Chinese and Japanese end a sentence with an ideographic full stop, the others with ".".
std::string FullStopOf(LANGID language)
{
    // PRIMARYLANGID keeps the low ten bits, so 0x0804 and 0x0404 both give 0x04.
    const WORD primary = PRIMARYLANGID(language);
    return primary == 0x04 || primary == 0x11 ? "\343\200\202\r\n" : ".\r\n";
}

TEST_P(MessageTables, EveryTextIsAFinishedSentence)
{
    for (const MessageEntry& entry : Sources()) {
        if (IsNamesOnly(entry))
            continue;
        const std::string& english = *entry.TextIn(kEnglish);
        // c > 0 rejects NUL and, where char is signed, every byte above 0x7F.
        EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) { return c > 0 && c != '\t'; }))
            << Where(entry) << ": English texts are plain ASCII";
        EXPECT_EQ(english.find(entry.symbolicName), std::string::npos) << Where(entry) << " restates its name";
        for (const auto& [language, text] : entry.texts) {
            EXPECT_TRUE(text.ends_with(FullStopOf(language))) << Where(entry) << " in " << std::hex << language;
            EXPECT_EQ(text.find('\t'), std::string::npos) << Where(entry) << " in " << std::hex << language;
        }
    }
}

TEST_P(MessageTables, NoTwoCodesShareAnEnglishTextUnlessIntended)
{
    std::map<std::string, const MessageEntry*> byText;
    for (const MessageEntry& entry : Sources()) {
        if (IsNamesOnly(entry))
            continue;
        // On a repeated text emplace keeps the earlier entry and returns it, so first->second is
        // the earlier code.
        const auto [first, inserted] = byText.emplace(*entry.TextIn(kEnglish), &entry);
        if (!inserted) {
            // kIntendedDuplicates is empty, so any shared English text fails; a pair would list
            // the earlier name first, in source order.
            EXPECT_TRUE(kIntendedDuplicates.contains({first->second->symbolicName, entry.symbolicName}))
                << Where(*first->second) << " and " << Where(entry) << " share an English text";
        }
    }
}

std::string NamesOf(const MessageEntry& entry)
{
    std::string names = entry.symbolicName;
    for (const std::string& alias : entry.aliases)
        names += " " + alias;
    return names;
}

TEST_P(MessageTables, CompiledTableIsSortedAndMatchesItsSources)
{
    using namespace tarnwick::win32;
    const auto languages = MessageLanguages(Compiled());
    // The test compares by position, which holds only if the sources come back ordered by id,
    // since directory order is unspecified.
    ASSERT_EQ(MessageCount(Compiled()), Sources().size());
    ASSERT_EQ(languages.front(), kEnglish);
    for (std::size_t i = 0; i < MessageCount(Compiled()); ++i) {
        const TableMessage message = MessageAt(Compiled(), i);
        const MessageEntry& source = Sources()[i];
        ASSERT_EQ(message.Id(), source.id);
        // Ids must strictly increase, which also rules out a repeated id.
        EXPECT_TRUE(i == 0 || MessageAt(Compiled(), i - 1).Id() < message.Id());
        EXPECT_EQ(message.Names(), NamesOf(source));
        for (std::size_t column = 0; column < languages.size(); ++column) {
            const std::string* text = source.TextIn(languages[column]);
            // A missing text must compile to an empty string in that language's column.
            EXPECT_EQ(message.Utf8Text(column), text != nullptr ? *text : "") << Where(source);
        }
    }
}

TEST_P(MessageTables, FindsEveryNameInAnyCaseThroughItsIndex)
{
    using namespace tarnwick::win32;
    for (const MessageEntry& source : Sources()) {
        std::vector<std::string> names{source.symbolicName};
        names.insert(names.end(), source.aliases.begin(), source.aliases.end());
        for (std::string name : names) {
            // Lowercasing every name checks that lookup ignores case.
            std::transform(name.begin(), name.end(), name.begin(), [](char c) { return std::tolower(c); });
            const auto found = FindMessagesByName(Compiled(), name);
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](TableMessage m) { return m.Id() == source.id; }))
                << name;
        }
    }
    // A misspelled name and an empty one must find nothing.
    EXPECT_TRUE(FindMessagesByName(Compiled(), "ERROR_ACCES_DENIED").empty());
    EXPECT_TRUE(FindMessagesByName(Compiled(), "").empty());
}

}
