#include "MessageSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarnwick::mcgen::MessageEntry;
using tarnwick::mcgen::ParseMessageSource;
using tarnwick::mcgen::SourceError;

const std::string kLanguages = "LanguageNames=(English=0x409:MSG00409)\n"
                               "LanguageNames=(Japanese=0x411:MSG00411)\n";

TEST(ParseMessageSource, ReadsEntriesWithTheirTextsAsFormatMessageReturnsThem)
{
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
    EXPECT_EQ(entries[1].id, 0x80004002u);
    EXPECT_EQ(entries[1].line, 13);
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
    };
    for (const FaultCase& fault : faults) {
        try {
            ParseMessageSource(fault.source, "f.mc");
            ADD_FAILURE() << "no error for: " << fault.source;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(fault.error)) << error.what();
        }
    }
}

}
