/*
 * Tests how message source text becomes entries, how several source files merge, which entries
 * TableSource refuses, and how bytes are escaped into C++ literals. ParseMessageSource takes text
 * plus a file name for its errors, and ReadMessageSources reads and merges files from disk. Every
 * failure is a SourceError whose message begins with file:line. The fixture writes each test's
 * files to a fresh temporary folder and deletes it afterwards.
 */
#include "MessageSource.h"
#include "TableWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tarnwick::mcgen::MessageEntry;
using tarnwick::mcgen::ParseMessageSource;
using tarnwick::mcgen::ReadMessageSources;
using tarnwick::mcgen::SourceError;
using tarnwick::mcgen::TableSource;

const std::string kLanguages = "LanguageNames=(English=0x409:MSG00409)\n"
                               "LanguageNames=(Japanese=0x411:MSG00411)\n";

TEST(ParseMessageSource, ReadsEntriesWithTheirTextsAsFormatMessageReturnsThem)
{
    // CRLF and LF line ends are mixed; each text comes back with CRLF after every line and without
    // its closing "." line.
    const auto entries = ParseMessageSource(kLanguages
            + "; a comment\r\n"
              "MessageId=0x80004001\r\n"
              "SymbolicName=E_FIRST\r\n"
              "Language=English\r\n"
              "First line.\r\n"
              "Second line with %1.\r\n"
              ".\r\n"
              "Language=Japanese\n"
              "一行目です。\n"
              ".\n"
              "MessageId=\n"
              "SymbolicName=E_NEXT\n"
              "Language=English\n"
              "Next.\n"
              ".\n",
        "inline.mc");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 0x80004001u);
    EXPECT_EQ(entries[0].symbolicName, "E_FIRST");
    EXPECT_EQ(*entries[0].TextIn(0x409), "First line.\r\nSecond line with %1.\r\n");
    EXPECT_EQ(*entries[0].TextIn(0x411), "一行目です。\r\n");
    // An empty MessageId takes the previous id plus one, so 0x80004001 is followed by 0x80004002.
    EXPECT_EQ(entries[1].id, 0x80004002u);
    EXPECT_EQ(entries[1].line, 13);
    // This entry gives no Japanese text, so the lookup returns null rather than an empty text.
    EXPECT_EQ(entries[1].TextIn(0x411), nullptr);
}

struct FaultCase {
    std::string source;
    std::string error;
};

TEST(ParseMessageSource, NamesTheLineOfEachFault)
{
    const FaultCase faults[] = {
        {"MessageId=1\nLanguage=English\ntext\n.\n", "f.mc:2: language \"English\" is not declared"},
        {kLanguages + "MessageId=1\nLanguage=English\nnever ended\n", "f.mc:4: the text is not ended"},
        {kLanguages + "MessageId=one\n", "f.mc:3: MessageId \"one\" is not a number"},
        {kLanguages + "MessageId=0x1FFFFFFFF\n", "f.mc:3: MessageId \"0x1FFFFFFFF\" is not a number"},
        {kLanguages + "MessageId=\n", "f.mc:3: the first MessageId needs a value"},
        {kLanguages + "SymbolicName=X\n", "f.mc:3: expected MessageId first"},
        {kLanguages + "MessageId=1\nSymbolicName=A B\n", "f.mc:4: SymbolicName \"A B\" is not a name"},
        {kLanguages + "MessageId=1\nSymbolicName=A\nSymbolicName=B\n", "f.mc:5: a second SymbolicName"},
        {kLanguages + "MessageId=1\nLanguage=English\na\n.\nLanguage=English\nb\n.\n", "f.mc:7: a second English text"},
        {kLanguages + "MessageId=1\nLanguage=English\n.\n", "f.mc:5: empty message text"},
        {kLanguages + "Severity=Error\n", "f.mc:3: unsupported keyword \"Severity\""},
        {kLanguages + "just words\n", "f.mc:3: expected Keyword=value"},
        {"LanguageNames=English=0x409\n", "f.mc:1: LanguageNames expects"},
        {"LanguageNames=(English=0x10000:MSG)\n", "f.mc:1: LanguageNames expects"},
        {kLanguages + "MessageId=0xFFFFFFFF\nMessageId=\n", "f.mc:4: an empty MessageId after 0xFFFFFFFF"},
        {kLanguages + "MessageId=1\nAliases=A\nAliases=B\n", "f.mc:5: a second Aliases line"},
        {kLanguages + "MessageId=1\nAliases=A-B\n", "f.mc:4: alias \"A-B\" is not a name"},
    };
    // Only the start of each message is compared, so a case like "LanguageNames expects" need not
    // spell out the rest.
    for (const FaultCase& fault : faults) {
        try {
            ParseMessageSource(fault.source, "f.mc");
            ADD_FAILURE() << "no error for: " << fault.source;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(fault.error)) << error.what();
        }
    }
}

// Source files written to a scratch folder, read back as mcgen reads them.
class MessageSources : public ::testing::Test {
protected:
    // Binary mode writes line ends as given; the temporary ofstream is destroyed, closing its
    // file, at the end of the statement, before the path is returned.
    std::string Write(const std::string& name, const std::string& source)
    {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << source;
        return path.string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Built when the fixture is constructed for each test; the random seed and the test name give
    // each test its own folder.
    std::filesystem::path folder_ = [] {
        auto path = std::filesystem::temp_directory_path()
            / ("mcgen-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path);
        return path;
    }();
};

const std::string kEnglishSource = "LanguageNames=(English=0x409:MSG00409)\n"
                                   "MessageId=5\nSymbolicName=ERROR_ACCESS_DENIED\nAliases=E_FIVE E_V\n"
                                   "Language=English\nRefused.\n.\n";

TEST_F(MessageSources, MergesTheLanguagesOfOneIdentifierFromSeveralFiles)
{
    // The German file repeats the id and name with no aliases; the merged entry keeps the English
    // file's aliases and gains the German text.
    const auto entries = ReadMessageSources({Write("en.mc", kEnglishSource),
        Write("de.mc",
            "LanguageNames=(German=0x407:MSG00407)\n"
            "MessageId=5\nSymbolicName=ERROR_ACCESS_DENIED\nLanguage=German\nVerweigert.\n.\n")});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].aliases, (std::vector<std::string>{"E_FIVE", "E_V"}));
    EXPECT_EQ(*entries[0].TextIn(0x407), "Verweigert.\r\n");
    EXPECT_EQ(*entries[0].TextIn(0x409), "Refused.\r\n");
}

TEST_F(MessageSources, RefusesWhatCannotBeMerged)
{
    // Each case conflicts with id 5 in the first file: a second English text, another symbolic
    // name, or aliases in both files. The expected text stops at "at " because the first file's
    // path in the scratch folder follows, hence find rather than starts_with.
    const FaultCase faults[] = {
        {"LanguageNames=(English=0x409:MSG00409)\nMessageId=5\nLanguage=English\nAgain.\n.\n",
            "second.mc:2: MessageId 5 already has a text in language 0x0409 at "},
        {"LanguageNames=(German=0x407:MSG00407)\nMessageId=5\nSymbolicName=ERROR_OTHER\n",
            "second.mc:2: MessageId 5 is named ERROR_OTHER here but ERROR_ACCESS_DENIED at "},
        {"MessageId=5\nAliases=MORE\n", "second.mc:1: MessageId 5 has aliases here and at "},
    };
    for (const FaultCase& fault : faults) {
        try {
            ReadMessageSources({Write("first.mc", kEnglishSource), Write("second.mc", fault.source)});
            ADD_FAILURE() << "no error for: " << fault.source;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string(error.what()).find(fault.error) != std::string::npos) << error.what();
        }
    }
}

TEST(TableSource, RefusesEntriesTheTableCannotServe)
{
    const auto entry = [](std::uint32_t id, std::vector<tarnwick::mcgen::MessageText> texts) {
        return MessageEntry{id, "NAME", {}, std::move(texts), "t.mc", 7};
    };
    // The expected messages show that an entry with no texts is accepted only as a Win32-facility
    // HRESULT whose Win32 code has a text, and that an empty list is refused without a location.
    const std::pair<std::vector<MessageEntry>, std::string> faults[] = {
        {{entry(1, {{0x411, "日本語だけ。\r\n"}})}, "t.mc:7: every message needs an English text"},
        {{entry(1, {{0x409, "A.\r\n"}, {0x419, "Ä.\r\n"}})},
            "t.mc:7: the text in language 0x0419 is not UTF-8 that code page 1251"},
        {{entry(1, {{0x409, "Bad \377 byte.\r\n"}})}, "t.mc:7: the text in language 0x0409 is not UTF-8"},
        {{entry(0x80070005, {})}, "t.mc:7: only an HRESULT of the Win32 facility whose Win32 code has a text"},
        {{entry(0x80040005, {})}, "t.mc:7: only an HRESULT of the Win32 facility"},
        {{}, "the message sources hold no message"},
    };
    for (const auto& [entries, error] : faults) {
        try {
            TableSource(entries, "kSystemMessageTable");
            ADD_FAILURE() << "no error for: " << error;
        } catch (const SourceError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(error)) << e.what();
        }
    }
}

TEST(LanguageList, GrowsWithALanguageFolderAndNothingElse)
{
    // A folder of Swedish texts beside the English ones, as a new language arrives.
    const std::filesystem::path fixture = TARNWICK_TEST_FIXTURES "/messages";
    // The sv-SE subfolder holds a file of the same name, whose entries merge with the English ones
    // by id.
    const auto entries = ReadMessageSources({(fixture / "one.mc").string(), (fixture / "sv-SE" / "one.mc").string()});
    EXPECT_EQ(tarnwick::mcgen::LanguageList(entries), "en-US\nsv-SE\n");
    EXPECT_NE(TableSource(entries, "kSystemMessageTable").find("constexpr LANGID kLanguages[] = {0x0409, 0x041D};"),
        std::string::npos);
}

TEST(Literal, EscapesWhatWouldEndOrChangeTheLiteral)
{
    // Quote and backslash get backslashes, while the question mark, CR and LF become three-digit
    // octal escapes.
    EXPECT_EQ(tarnwick::mcgen::Literal("a\"b\\c?\r\n"), "\"a\\\"b\\\\c\\077\\015\\012\"");
    // Texts are bytes of a code page, which need not be the source's UTF-8.
    EXPECT_EQ(tarnwick::mcgen::Literal("\344\177"), "\"\\344\\177\"");
}

}
