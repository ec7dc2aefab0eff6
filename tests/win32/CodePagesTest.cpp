/*
 * Tests the Windows conversions between code-page bytes and UTF-16. It covers round trips for
 * single-byte, double-byte and UTF-8 code pages, the default character for what a code page lacks
 * and U+FFFD for bytes that form no character. It also covers the -1 length convention, the
 * buffer-size error and the parameter errors. ToUtf16 and FromUtf16 wrap each conversion in two
 * calls: the first asks for the size with no output buffer, and the second converts into a string
 * of that size.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// An empty input reaches the API with length 0, which the refusals below show returns 0, so the
// result is an empty string.
std::u16string ToUtf16(UINT codePage, const std::string& bytes)
{
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string text(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

// usedDefault goes only to the second call, so it reports on the conversion whose bytes are
// returned.
std::string FromUtf16(UINT codePage, const std::u16string& text, BOOL* usedDefault = nullptr)
{
    const int size
        = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(
        codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, usedDefault);
    return bytes;
}

struct RoundTripCase {
    UINT codePage;
    std::string bytes;
    std::u16string text;
};

// Each case must convert both ways to the same pair. The CP_ACP case pairs the same byte and
// character as the code page 1252 case, so the tests expect the ANSI code page to act like 1252
// there.
const RoundTripCase kRoundTrips[] = {
    {932,
        "\202\120"
        "5",
        u"\uFF115"},
    {932, "\203\136\201\133\203\223", u"\u30BF\u30FC\u30F3"},
    {932, "C:\\", u"C:\\"},
    {1252, "caf\351 \200", u"caf\u00E9 \u20AC"},
    {1251, "\317\360\350", u"\u041F\u0440\u0438"},
    {949, "\307\321", u"\uD55C"},
    {CP_UTF8, "\342\202\254", u"\u20AC"},
    {CP_ACP, "\351", u"\u00E9"},
};

TEST(CodePages, ConvertBothWays)
{
    for (const RoundTripCase& c : kRoundTrips) {
        EXPECT_EQ(ToUtf16(c.codePage, c.bytes), c.text) << "code page " << c.codePage;
        EXPECT_EQ(FromUtf16(c.codePage, c.text), c.bytes) << "code page " << c.codePage;
    }
}

TEST(CodePages, ACharacterTheCodePageLacksBecomesAQuestionMark)
{
    BOOL usedDefault = FALSE;
    // Four UTF-16 units go in and four bytes come out: the CJK character and the surrogate pair
    // each become one "?".
    EXPECT_EQ(FromUtf16(1252, u"a\u65E5\U0001F600b", &usedDefault), "a??b");
    EXPECT_TRUE(usedDefault);
    // An unpaired high surrogate counts as one character and becomes one "?".
    const std::u16string loneSurrogate{u'x', char16_t(0xD800), u'y'};
    EXPECT_EQ(FromUtf16(932, loneSurrogate, &usedDefault), "x?y");
    // The flag is written on each call, not only set: a conversion that needs no default resets it
    // to FALSE.
    EXPECT_EQ(FromUtf16(932, u"\u30BF", &usedDefault), "\203\136");
    EXPECT_FALSE(usedDefault);
}

TEST(CodePages, TheDefaultCharacterIsOneCharacterNotAString)
{
    // Lone characters with nothing after them: reading on would be an overflow.
    const char star = '*';
    // For a double-byte code page the default is one two-byte character.
    const char wideDefault[2] = {'\201', '\100'}; // the full-width space of code page 932
    char narrow[8] = {};
    // Two characters go in and two bytes come out, because the character 1252 lacks becomes '*'.
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"a\u65E5", 2, narrow, 8, &star, nullptr), 2);
    EXPECT_EQ(std::string(narrow, 2), "a*");
    // 'a' takes one byte and the default takes two, so the result is three bytes.
    EXPECT_EQ(WideCharToMultiByte(932, 0, u"a\u00E9", 2, narrow, 8, wideDefault, nullptr), 3);
    EXPECT_EQ(std::string(narrow, 3), "a\201\100");
}

TEST(CodePages, EveryByteOfASingleByteCodePageIsOneCharacter)
{
    // Code pages 1255 and 1258 hold combining marks; a letter and its mark stay two characters.
    EXPECT_EQ(ToUtf16(1258, "a\354"), u"a\u0301");
    EXPECT_EQ(ToUtf16(1255, "\371\321"), u"\u05E9\u05C1");
    // A byte with no character still yields exactly one unit, U+FFFD.
    EXPECT_EQ(ToUtf16(1252, "\201"), u"\uFFFD");
}

TEST(CodePages, BytesThatAreNoCharacterBecomeTheReplacementCharacter)
{
    // A lead byte at the end with no trail byte becomes one U+FFFD. In UTF-8 the invalid byte is
    // replaced and decoding resumes at "b".
    EXPECT_EQ(ToUtf16(932, "a\202"), u"a\uFFFD");
    EXPECT_EQ(ToUtf16(CP_UTF8,
                  "a\377"
                  "b"),
        u"a\uFFFDb");
}

TEST(CodePages, FollowWindowsLengthConventions)
{
    // -1 converts the terminating zero as well.
    char16_t wide[8] = {};
    // With -1 the count includes the terminator: one character plus the zero gives 2, and two
    // bytes plus the zero give 3 below.
    EXPECT_EQ(MultiByteToWideChar(932, 0, "\202\120", -1, wide, 8), 2);
    EXPECT_EQ(std::u16string(wide), u"\uFF11");
    char narrow[8] = {};
    EXPECT_EQ(WideCharToMultiByte(932, 0, u"\uFF11", -1, narrow, 8, nullptr, nullptr), 3);
    EXPECT_STREQ(narrow, "\202\120");

    SetLastError(0);
    // The two characters need four bytes, each taking two as shown above. With room for only 3,
    // the call returns 0 and sets ERROR_INSUFFICIENT_BUFFER.
    EXPECT_EQ(WideCharToMultiByte(932, 0, u"\uFF11\uFF12", 2, narrow, 3, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(CodePages, RefuseWhatTheyCannotDo)
{
    struct Refusal {
        UINT codePage;
        DWORD flags;
        const char* input;
        int length;
        DWORD error;
    };
    // Only -1 is a special length, so -2 is refused just as 0 is. An unknown code page and a null
    // input are parameter errors, while flag 0x8 is a flags error.
    const Refusal refusals[] = {
        {12345, 0, "a", 1, ERROR_INVALID_PARAMETER},
        {932, 0, nullptr, 1, ERROR_INVALID_PARAMETER},
        {932, 0, "a", 0, ERROR_INVALID_PARAMETER},
        {932, 0, "a", -2, ERROR_INVALID_PARAMETER},
        {932, 0x8, "a", 1, ERROR_INVALID_FLAGS},
    };
    char16_t wide[4];
    for (const Refusal& r : refusals) {
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(r.codePage, r.flags, r.input, r.length, wide, 4), 0);
        EXPECT_EQ(GetLastError(), r.error) << "code page " << r.codePage << ", length " << r.length;
    }
}

}
