/*
 * Checks the text shown for an error code. ComposeMessageText looks up the table message of the
 * locale's language and adds a code line. DisplayText adds that line to a message that is already
 * given. The suites named after languages make the same calls but expect different bytes, so their
 * results depend on the locale each suite runs under, not on an argument.
 */
#include "MessageText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct DisplayCase {
    std::int32_t code;
    std::string text;
};

// A known message keeps its "\r\n" and is followed by "\n(Code:...)". An unknown code gets a fixed
// English text and a single "\n". The code line is decimal, zero-padded to eight characters with
// the sign counted: -1 becomes -0000001, and INT_MIN, at eleven characters, is not cut.
const DisplayCase kEnglishCases[] = {
    {0, "The operation finished without any error.\r\n\n(Code:00000000)\n"},
    {5,
        "Access was refused. Likely causes: a missing permission, a read-only file or one marked for deletion, a "
        "directory opened as a file, or an action needing administrator rights.\r\n\n(Code:00000005)\n"},
    {193, "%1 cannot be run because it is not a program in a format this system can load.\r\n\n(Code:00000193)\n"},
    {99999, "unknown error code.\n(Code:00099999)\n"},
    {-1, "unknown error code.\n(Code:-0000001)\n"},
    {INT_MIN, "unknown error code.\n(Code:-2147483648)\n"},
};

TEST(ComposeMessageText, ShowsTheSystemMessageAndTheCodeLine)
{
    for (const DisplayCase& c : kEnglishCases)
        EXPECT_EQ(ComposeMessageText(c.code), c.text) << "code " << c.code;
}

TEST(DisplayText, ShowsAMessageLongerThanTheUsualBufferWhole)
{
    // 300 characters followed by a period must come back whole, with the code line appended after
    // the message's own "\r\n".
    const std::string message = std::string(300, 'x') + ".\r\n";
    EXPECT_EQ(DisplayText(message.c_str(), -2147024891), message + "\n(Code:-2147024891)\n");
}

TEST(ComposeMessageText, GivesTheSameTextForTheSameCode)
{
    EXPECT_EQ(ComposeMessageText(5), ComposeMessageText(5));
    EXPECT_EQ(ComposeMessageText(99999), ComposeMessageText(99999));
}

// Under the Japanese run the same code 2 gives different bytes, while an unknown code stays in
// English.
TEST(ComposeMessageTextJapanese, GivesTheMessageInCodePage932)
{
    EXPECT_EQ(ComposeMessageText(2),
        "\202\273\202\314\226\274\221\117\202\314\203\164\203\100\203\103\203\213\202\252\214\251\202\302\202\251"
        "\202\350\202\334\202\271\202\361\202\305\202\265\202\275\201\102\r\n"
        "\n(Code:00000002)\n");
    EXPECT_EQ(ComposeMessageText(99999), "unknown error code.\n(Code:00099999)\n");
}

TEST(ComposeMessageTextJapanese, KeepsInsertsAndTheWholeMessage)
{
    // Inserts such as %1 are left unexpanded, and the end of message 32 must still be there, so
    // nothing is cut off.
    EXPECT_TRUE(ComposeMessageText(193).starts_with("%1 "));
    EXPECT_TRUE(ComposeMessageText(32).ends_with("\201\102\r\n\n(Code:00000032)\n"));
}

TEST(ComposeMessageTextGerman, GivesTheMessageInCodePage1252)
{
    EXPECT_EQ(ComposeMessageText(2), "Es wurde keine Datei mit dem angegebenen Namen gefunden.\r\n\n(Code:00000002)\n");
}

// A language the table does not speak reads English.
TEST(ComposeMessageTextSwedish, FallsBackToEnglish)
{
    EXPECT_EQ(ComposeMessageText(2), "No file with the given name could be found.\r\n\n(Code:00000002)\n");
}

// LANG=ja_JP.UTF-8 beside LC_CTYPE=C.UTF-8, as in many containers: the code page comes
// from the language of the messages.
TEST(MixedLocaleCharactersWithoutLanguage, GivesTheJapaneseMessageInCodePage932)
{
    // The code page is taken from the message language (LANG) even though LC_CTYPE names UTF-8.
    EXPECT_EQ(ComposeMessageText(2),
        "\202\273\202\314\226\274\221\117\202\314\203\164\203\100\203\103\203\213\202\252\214\251\202\302\202\251"
        "\202\350\202\334\202\271\202\361\202\305\202\265\202\275\201\102\r\n"
        "\n(Code:00000002)\n");
}

// Japanese messages in a code page that cannot hold them read English, not question marks.
TEST(MixedLocaleWesternCharacters, FallsBackFromJapaneseToEnglish)
{
    // When the character code page cannot hold the Japanese text, the whole message falls back to
    // English rather than printing replacement marks.
    EXPECT_EQ(ComposeMessageText(2), "No file with the given name could be found.\r\n\n(Code:00000002)\n");
}

}
