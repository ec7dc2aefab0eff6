/*
 * Checks what a code's report says and how it is rendered. SystemReportOf gathers what the tables
 * hold for one code in one language. TextBlock turns that into an indented block, JsonLine into
 * one JSON object ending in a newline, and SearchLine into a one-line search hit. SearchCodes
 * finds reports by words. The expected texts are compared whole, so any change of spacing, order
 * or wording in a renderer fails here.
 */
#include "CodeReport.h"
#include "Search.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Language IDs for SystemReportOf. The JSON test also passes 0x0816 directly and expects it
// reported as pt-BR.
constexpr LANGID kEnglish = 0x0409;
constexpr LANGID kJapanese = 0x0411;

TEST(TextBlock, SaysEverythingTheTableKnowsOfAWin32Hresult)
{
    // A failure HRESULT gets severity, facility and code lines. 0x80070020 has its top bit set,
    // its high word 0x8007 gives facility 7 and its low word 0x0020 gives code 32. The signed line
    // reads the same 32 bits as two's complement.
    EXPECT_EQ(TextBlock(SystemReportOf(0x80070020, kEnglish)),
        "0x80070020\n"
        "  signed      -2147024864\n"
        "  unsigned    2147942432\n"
        "  names       ERROR_SHARING_VIOLATION\n"
        "  severity    failure\n"
        "  facility    FACILITY_WIN32 (7)\n"
        "  code        32\n"
        "  message     The file could not be opened because another process has it open without sharing, often an "
        "editor, a backup tool or a virus scanner. Close that program or wait for it, then try again.\n");
    // A small code with its high bits clear gets no severity, facility or code lines, only names
    // and message.
    EXPECT_EQ(TextBlock(SystemReportOf(2, kJapanese)),
        "0x00000002\n"
        "  signed      2\n"
        "  unsigned    2\n"
        "  names       ERROR_FILE_NOT_FOUND\n"
        "  message     \343\201\235\343\201\256\345\220\215\345\211\215\343\201\256\343\203\225\343\202\241\343\202\244"
        "\343\203\253\343\201\214\350\246\213\343\201\244\343\201\213\343\202\212\343\201\276\343\201\233\343\202\223"
        "\343\201\247\343\201\227\343\201\237\343\200\202\n");
}

TEST(TextBlock, SaysWhenTheTableHasNoMessage)
{
    // An unknown code still gets every line. 7853 is the high word 0xDEAD with its top three bits
    // cleared (0x1EAD), and 48879 is the low word 0xBEEF. The message line says the table lacks
    // one rather than being left out.
    EXPECT_EQ(TextBlock(SystemReportOf(0xDEADBEEF, kEnglish)),
        "0xDEADBEEF\n"
        "  signed      -559038737\n"
        "  unsigned    3735928559\n"
        "  names       (none)\n"
        "  severity    failure\n"
        "  facility    unnamed (7853)\n"
        "  code        48879\n"
        "  message     (the table has no message for this code)\n");
}

// The EXPECTs record a failure without returning early, so bad JSON yields an empty object and the
// caller's checks fail as well.
QJsonObject ParsedJson(const std::string& line)
{
    EXPECT_TRUE(line.ends_with("\n"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    return document.object();
}

TEST(JsonLine, CarriesEveryKey)
{
    const QJsonObject hresult = ParsedJson(JsonLine(SystemReportOf(0x80070005, 0x0816)));
    EXPECT_EQ(hresult["code"].toDouble(), 2147942405.0);
    EXPECT_EQ(hresult["hex"].toString(), "0x80070005");
    EXPECT_EQ(hresult["signed"].toInt(), -2147024891);
    EXPECT_EQ(hresult["names"].toArray(), QJsonArray({"E_ACCESSDENIED", "ERROR_ACCESS_DENIED"}));
    EXPECT_TRUE(hresult["message"].toString().startsWith("O acesso foi negado."));
    EXPECT_EQ(hresult["language"].toString(), "pt-BR");
    EXPECT_EQ(hresult["severity"].toString(), "failure");
    EXPECT_EQ(hresult["facility"].toInt(), 7);
    EXPECT_EQ(hresult["facility_name"].toString(), "FACILITY_WIN32");

    // A code with no entry keeps its message and language keys, as JSON null, and its names as an
    // empty array.
    const QJsonObject unknown = ParsedJson(JsonLine(SystemReportOf(99999, kEnglish)));
    EXPECT_TRUE(unknown["message"].isNull());
    EXPECT_TRUE(unknown["language"].isNull());
    EXPECT_TRUE(unknown["names"].toArray().isEmpty());

    // A plain Win32 code has no severity or facility keys at all, unlike the HRESULT above.
    const QJsonObject win32 = ParsedJson(JsonLine(SystemReportOf(5, kEnglish)));
    EXPECT_FALSE(win32.contains("severity") || win32.contains("facility") || win32.contains("facility_name"));
}

// The codes of the reports a search gives.
std::vector<DWORD> SearchedCodes(const std::vector<std::string>& words, LANGID language)
{
    std::vector<DWORD> codes;
    for (const CodeReport& report : SearchCodes(words, language))
        codes.push_back(report.code);
    return codes;
}

TEST(SearchCodes, FindsCodesByWordsOfTheirMessagesAndNames)
{
    const auto sharing = SearchedCodes({"sharing", "VIOLATION"}, kEnglish);
    EXPECT_NE(std::find(sharing.begin(), sharing.end(), 32u), sharing.end());
    // Both tables: the system's, then ntdll's.
    EXPECT_EQ(SearchedCodes({"sharing_violation"}, kEnglish), (std::vector<DWORD>{32, 0x8010000B, 0xC0000043}));
    // The search line holds the hex code, the names and only the first sentence of the message,
    // which drops the advice that TextBlock shows.
    EXPECT_EQ(SearchLine(SystemReportOf(32, kEnglish)),
        "0x00000020  ERROR_SHARING_VIOLATION  The file could not be opened because another process has it open "
        "without sharing, often an editor, a backup tool or a virus scanner.\n");
    // A word of the chosen language's message, in any case, or of the English one.
    const auto found = [](const std::vector<DWORD>& codes, DWORD code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    EXPECT_TRUE(found(SearchedCodes({"DATEI", "angegebenen", "namen"}, 0x0407), 2));
    EXPECT_TRUE(found(SearchedCodes({"ФАЙЛ", "указанным"}, 0x0419), 2));
    // A word that nothing holds gives an empty result, not an exception.
    EXPECT_TRUE(SearchCodes({"no-such-word-anywhere"}, kEnglish).empty());
}

}
