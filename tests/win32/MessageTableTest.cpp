// Checks the whole system message table: its sources and what was compiled from them.
#include "MessageSource.h"
#include "SystemMessageTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarnwick::mcgen::MessageEntry;

constexpr std::uint16_t kEnglish = 0x0409;
constexpr std::uint16_t kJapanese = 0x0411;

// Codes that share an English text on purpose, by symbolic name.
const std::set<std::pair<std::string, std::string>> kIntendedDuplicates = {};

std::vector<std::string> SourcePaths()
{
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(TARNWICK_MESSAGE_DIR)) {
        if (file.path().extension() == ".mc")
            paths.push_back(file.path().string());
    }
    return paths;
}

const std::vector<MessageEntry>& Sources()
{
    static const std::vector<MessageEntry> entries = tarnwick::mcgen::ReadMessageSources(SourcePaths());
    return entries;
}

std::string Where(const MessageEntry& entry)
{
    return entry.file + ":" + std::to_string(entry.line) + " " + entry.symbolicName;
}

std::set<std::string> Inserts(const std::string& text)
{
    static const std::regex insert("%([1-9][0-9]?)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), insert); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

bool HasStrayPercent(const std::string& text)
{
    static const std::regex stray("%(?![1-9][0-9]?(?![0-9]))");
    return std::regex_search(text, stray);
}

TEST(MessageTable, EveryEntryHasBothLanguagesWithTheSameInserts)
{
    ASSERT_FALSE(Sources().empty());
    for (const MessageEntry& entry : Sources()) {
        const std::string* english = entry.TextIn(kEnglish);
        const std::string* japanese = entry.TextIn(kJapanese);
        ASSERT_TRUE(english != nullptr && japanese != nullptr) << Where(entry);
        EXPECT_FALSE(entry.symbolicName.empty()) << Where(entry);
        EXPECT_EQ(Inserts(*english), Inserts(*japanese)) << Where(entry);
        EXPECT_FALSE(HasStrayPercent(*english) || HasStrayPercent(*japanese)) << Where(entry);
    }
}

TEST(MessageTable, EveryTextIsAFinishedSentence)
{
    for (const MessageEntry& entry : Sources()) {
        const std::string& english = *entry.TextIn(kEnglish);
        const std::string& japanese = *entry.TextIn(kJapanese);
        EXPECT_TRUE(english.ends_with(".\r\n")) << Where(entry);
        EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) { return c > 0 && c != '\t'; }))
            << Where(entry) << ": English texts are plain ASCII";
        EXPECT_TRUE(japanese.ends_with("\xE3\x80\x82\r\n")) << Where(entry) << ": a Japanese text ends in a full stop";
        EXPECT_EQ(english.find(entry.symbolicName), std::string::npos) << Where(entry) << " restates its name";
    }
}

TEST(MessageTable, NoTwoCodesShareAnEnglishTextUnlessIntended)
{
    std::map<std::string, const MessageEntry*> byText;
    for (const MessageEntry& entry : Sources()) {
        const auto [first, inserted] = byText.emplace(*entry.TextIn(kEnglish), &entry);
        if (!inserted) {
            EXPECT_TRUE(kIntendedDuplicates.contains({first->second->symbolicName, entry.symbolicName}))
                << Where(*first->second) << " and " << Where(entry) << " share an English text";
        }
    }
}

TEST(MessageTable, CompiledTableIsSortedAndMatchesItsSources)
{
    const auto table = tarnwick::win32::SystemMessages();
    ASSERT_EQ(table.size(), Sources().size());
    EXPECT_TRUE(std::adjacent_find(table.begin(), table.end(), [](const auto& a, const auto& b) {
        return a.id >= b.id;
    }) == table.end());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].id, Sources()[i].id);
        EXPECT_EQ(table[i].english, *Sources()[i].TextIn(kEnglish)) << Where(Sources()[i]);
        EXPECT_EQ(table[i].japanese, *Sources()[i].TextIn(kJapanese)) << Where(Sources()[i]);
    }
}

}
