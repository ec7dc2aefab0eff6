/*
 * Tests FormatMessageA and LocalFree against the texts of the message tables read through
 * MessageTable.h. It covers system messages in an allocated buffer, unknown IDs, Win32 HRESULTs,
 * refused flags and arguments, NTSTATUS texts from ntdll's table, named languages and a caller's
 * buffer. Format makes the usual allocating call, records the return value, the last error and
 * whether the output pointer moved, and then frees the buffer. The suites named after a language
 * expect the process to run with that user language, since the same default-language call must
 * give different text in each suite.
 */
#include "MessageTable.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Asks FormatMessageA to allocate the buffer, to look in the system table and to leave "%1"
// sequences alone.
constexpr DWORD kSystemFlags
    = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
constexpr DWORD kAccessDenied = 5;
constexpr DWORD kBadExeFormat = 193;
constexpr DWORD kNoSuchMessage = 99999;

// No allocation returns this value, so if buffer still holds it after the call, FormatMessageA did
// not write the pointer. It is never freed.
char* const kUntouched = reinterpret_cast<char*>(0x1234);

struct Result {
    DWORD returned;
    DWORD lastError;
    std::string text;
    bool pointerUntouched;
};

// Calls FormatMessageA as programs do for system messages, and releases the buffer.
Result Format(DWORD id, DWORD flags = kSystemFlags, DWORD language = LANG_USER_DEFAULT)
{
    LPSTR buffer = kUntouched;
    SetLastError(0);
    const DWORD returned = FormatMessageA(flags, nullptr, id, language, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    // GetLastError is read before the copy and LocalFree below could change it.
    Result result{returned, GetLastError(), {}, buffer == kUntouched};
    // Only a changed pointer is freed, since the marker value is no allocation.
    if (buffer != kUntouched) {
        result.text = buffer;
        EXPECT_EQ(LocalFree(buffer), nullptr);
    }
    return result;
}

// FindMessage's result is dereferenced without a check, so id must be in the system table.
std::string EnglishText(DWORD id)
{
    return std::string(
        tarnwick::win32::FindMessage(tarnwick::win32::MessageTable::System, id)->Text(tarnwick::win32::kEnglishColumn));
}

TEST(FormatMessageA, ReturnsAnAllocatedTextEndingInCrLfAndItsLength)
{
    const Result result = Format(kAccessDenied);
    EXPECT_EQ(result.text, EnglishText(kAccessDenied));
    // The returned length excludes the terminating zero.
    EXPECT_EQ(result.returned, result.text.size());
    EXPECT_TRUE(result.text.ends_with(".\r\n"));
}

TEST(FormatMessageA, LeavesInsertSequencesAsTheyStand)
{
    // ID 193's text begins with "%1 ", which IGNORE_INSERTS returns unchanged.
    EXPECT_TRUE(Format(kBadExeFormat).text.starts_with("%1 "));
}

TEST(FormatMessageA, ReportsAnUnknownIdentifierAndLeavesThePointerAlone)
{
    // 0x8007FFFF has the Win32 HRESULT shape, but its low 16 bits, 0xFFFF, have no message, so it
    // fails like the plain unknown IDs.
    for (const DWORD id : {kNoSuchMessage, 0xFFFFFFFFu, 0x80000000u, 0x8007FFFFu}) {
        const Result result = Format(id);
        EXPECT_EQ(result.returned, 0u) << id;
        EXPECT_TRUE(result.pointerUntouched) << id;
        EXPECT_EQ(result.lastError, static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND)) << id;
    }
}

TEST(FormatMessageA, FindsTheWin32MessageOfAWin32Hresult)
{
    // The low 16 bits of 0x80070005 are 5, the access-denied code, so that text is served.
    EXPECT_EQ(Format(0x80070005).text, EnglishText(kAccessDenied));
}

TEST(FormatMessageA, RefusesFlagsAndArgumentsItDoesNotSupport)
{
    // Insert arguments, a string source and a line width are refused. Leaving out IGNORE_INSERTS
    // or FROM_SYSTEM is refused too, and each failure leaves the pointer as it was.
    const DWORD refusedFlags[] = {
        kSystemFlags | FORMAT_MESSAGE_FROM_STRING,
        kSystemFlags | FORMAT_MESSAGE_ARGUMENT_ARRAY,
        kSystemFlags | 80, // a maximum line width
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM,
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
    };
    for (const DWORD flags : refusedFlags) {
        const Result result = Format(kAccessDenied, flags);
        EXPECT_EQ(result.returned, 0u) << std::hex << flags;
        EXPECT_TRUE(result.pointerUntouched) << std::hex << flags;
        EXPECT_EQ(result.lastError, static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << std::hex << flags;
    }
    // 0x10000 does not fit in a 16-bit language ID.
    EXPECT_EQ(Format(kAccessDenied, kSystemFlags, 0x10000).lastError, static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    // This is called directly because Format always passes a pointer. With ALLOCATE_BUFFER, a null
    // place for the pointer is a parameter error.
    EXPECT_EQ(FormatMessageA(kSystemFlags, nullptr, kAccessDenied, LANG_USER_DEFAULT, nullptr, 0, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(FormatMessageA, ReadsNtstatusTextsFromNtdllsTableOnly)
{
    constexpr DWORD kAccessViolation = 0xC0000005;
    constexpr DWORD kFromNtdll
        = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS;
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    ASSERT_NE(ntdll, nullptr);
    // Module names match regardless of case and without ".dll".
    EXPECT_EQ(GetModuleHandleA("NTDLL"), ntdll);
    // text starts null, so after a failed call LocalFree gets null, which it accepts as shown
    // below. The copy takes exactly the returned length.
    const auto format = [](DWORD flags, HMODULE module, DWORD id) {
        LPSTR text = nullptr;
        SetLastError(0);
        const DWORD length
            = FormatMessageA(flags, module, id, LANG_USER_DEFAULT, reinterpret_cast<LPSTR>(&text), 0, nullptr);
        const std::string copy = text != nullptr ? std::string(text, length) : std::string();
        LocalFree(text);
        return std::pair(copy, GetLastError());
    };
    const std::string violation = format(kFromNtdll, ntdll, kAccessViolation).first;
    // The text must equal column 0 of the ntdll table and must not be empty.
    EXPECT_EQ(violation, tarnwick::win32::FindMessage(tarnwick::win32::MessageTable::Ntdll, kAccessViolation)->Text(0));
    EXPECT_FALSE(violation.empty());
    // The system table has no NTSTATUS texts, as the window finds.
    EXPECT_EQ(format(kSystemFlags, nullptr, kAccessViolation),
        std::pair(std::string(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND)));
    // Both tables: ntdll's first, then the system's.
    EXPECT_EQ(format(kFromNtdll | FORMAT_MESSAGE_FROM_SYSTEM, ntdll, kAccessDenied).first, EnglishText(kAccessDenied));
    // A module without a message table: the program's own.
    EXPECT_EQ(format(kFromNtdll, GetModuleHandleA(nullptr), kAccessViolation).second,
        static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    // A module that is not loaded gives null.
    EXPECT_EQ(GetModuleHandleA("kernel33.dll"), nullptr);
}

TEST(FormatMessageA, ServesANamedLanguageOrReportsThatItHasNone)
{
    EXPECT_EQ(Format(kAccessDenied, kSystemFlags, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)).text,
        EnglishText(kAccessDenied));
    // Code page 1252 holds no Japanese characters: each becomes "?".
    const std::string japanese = Format(kAccessDenied, kSystemFlags, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)).text;
    // In code page 1252 each Japanese character becomes "?", so the first other character is the
    // "\r" of the closing "\r\n", two from the end.
    EXPECT_EQ(japanese.find_first_not_of("?"), japanese.size() - 2);
    // This named language is refused with the pointer untouched, and there is no fallback to
    // English.
    const Result swedish = Format(kAccessDenied, kSystemFlags, MAKELANGID(0x1d, SUBLANG_DEFAULT));
    EXPECT_TRUE(swedish.pointerUntouched);
    EXPECT_EQ(swedish.lastError, static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND));
}

TEST(FormatMessageA, WritesIntoTheCallersBufferWhenItIsLargeEnough)
{
    const std::string expected = EnglishText(kAccessDenied);
    // One byte more than the text leaves room for the zero. The 'x' fill lets EXPECT_STREQ show
    // that the zero was written.
    std::string buffer(expected.size() + 1, 'x');
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, kAccessDenied,
                  LANG_USER_DEFAULT, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr),
        expected.size());
    EXPECT_STREQ(buffer.c_str(), expected.c_str());

    SetLastError(0);
    // A buffer exactly the text's length has no room for the zero, so the call fails with
    // ERROR_INSUFFICIENT_BUFFER.
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, kAccessDenied,
                  LANG_USER_DEFAULT, buffer.data(), static_cast<DWORD>(expected.size()), nullptr),
        0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(LocalFree, AcceptsNullAndReturnsNullOnSuccess)
{
    EXPECT_EQ(LocalFree(nullptr), nullptr);
    // A zero-byte fixed block can be allocated and freed. LPTR memory is zeroed, which is checked
    // at the first and last of its 64 bytes.
    EXPECT_EQ(LocalFree(LocalAlloc(LMEM_FIXED, 0)), nullptr);
    auto* zeroed = static_cast<unsigned char*>(LocalAlloc(LPTR, 64));
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(zeroed[0] | zeroed[63], 0);
    EXPECT_EQ(LocalFree(zeroed), nullptr);
}

TEST(FormatMessageAJapanese, ReturnsCodePage932BytesAndTheirLength)
{
    const Result result = Format(kAccessDenied);
    // The table's UTF-8 text for the column serving 0x0411 and the returned 932 bytes are both
    // converted to UTF-16 and compared. Neither conversion yields more units than it has bytes, so
    // the byte count is enough before resizing to the returned count.
    const std::string utf8
        = tarnwick::win32::FindMessage(tarnwick::win32::MessageTable::System, kAccessDenied)
              ->Utf8Text(*tarnwick::win32::ColumnServing(tarnwick::win32::MessageTable::System, 0x0411));
    std::u16string fromTable(utf8.size(), u'\0');
    fromTable.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), fromTable.data(), static_cast<int>(fromTable.size()))));
    std::u16string fromResult(result.text.size(), u'\0');
    fromResult.resize(static_cast<std::size_t>(MultiByteToWideChar(932, 0, result.text.data(),
        static_cast<int>(result.text.size()), fromResult.data(), static_cast<int>(fromResult.size()))));
    EXPECT_EQ(fromResult, fromTable);
    EXPECT_EQ(result.returned, result.text.size());
    // There are more bytes than UTF-16 units, so some characters took two bytes.
    EXPECT_GT(result.text.size(), fromResult.size());
}

TEST(FormatMessageAGerman, ServesTheUsersLanguage)
{
    // The default language yields the same text as an explicit primary language 0x07, and not the
    // English text.
    EXPECT_EQ(Format(kAccessDenied).text, Format(kAccessDenied, kSystemFlags, MAKELANGID(0x07, SUBLANG_DEFAULT)).text);
    EXPECT_NE(Format(kAccessDenied).text, EnglishText(kAccessDenied));
}

TEST(FormatMessageASwedish, FallsBackToEnglishForTheUsersLanguage)
{
    // With LANG_USER_DEFAULT or LANG_NEUTRAL the text falls back to English, while naming the
    // language itself is refused.
    EXPECT_EQ(Format(kAccessDenied).text, EnglishText(kAccessDenied));
    EXPECT_EQ(Format(kAccessDenied, kSystemFlags, LANG_NEUTRAL).text, EnglishText(kAccessDenied));
    EXPECT_EQ(Format(kAccessDenied, kSystemFlags, MAKELANGID(0x1d, SUBLANG_DEFAULT)).lastError,
        static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND));
}

}
