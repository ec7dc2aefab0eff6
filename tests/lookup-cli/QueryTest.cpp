/*
 * Checks the two readers of the command line. CodesOfQuery turns one query word into the codes it
 * denotes, or into an empty vector when it denotes none. ParseArguments turns the whole argument
 * list into an Arguments value, with an action, a json flag, an optional language and operands,
 * and throws UsageError for lines that cannot run.
 */
#include "Query.h"
#include "Arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Decimal may have leading zeros and may be negative. A negative value is taken as 32-bit two's
// complement, so -2147024891 gives 2^32 - 2147024891 = 0x80070005. Names match in any case.
TEST(CodesOfQuery, ReadsCodesAsPeopleWriteThem)
{
    struct Case {
        const char* query;
        DWORD code;
    };
    const Case cases[] = {
        {"5", 5},
        {"0005", 5},
        {"4294967295", 0xFFFFFFFF},
        {"-1", 0xFFFFFFFF},
        {"-2147024891", 0x80070005},
        {"-2147483648", 0x80000000},
        {"0x80070005", 0x80070005},
        {"0X8007000e", 0x8007000E},
        {"0xFFFFFFFF", 0xFFFFFFFF},
        {"0x5", 5},
        {"ERROR_ACCESS_DENIED", 5},
        {"error_access_denied", 5},
        {"Error_Sharing_Violation", 32},
        {"E_FAIL", 0x80004005},
        {"e_accessdenied", 0x80070005},
        {"E_INVALIDARG", 0x80070057},
        {"WSAECONNRESET", 10054},
        {"NO_ERROR", 0},
        {"s_ok", 0},
        // Names that only an alias carries.
        {"TPC_E_NO_DEFAULT_TABLET", 0x80040212},
        {"xact_s_first", 0x0004D000},
        {"OLE_S_FIRST", 0x00040000},
    };
    // Each query here must give exactly one code.
    for (const Case& c : cases)
        EXPECT_EQ(CodesOfQuery(c.query), std::vector<DWORD>{c.code}) << c.query;
    // A name that the headers give two values names both.
    EXPECT_EQ(CodesOfQuery("CO_E_PATHTOOLONG"), (std::vector<DWORD>{0x80010135, 0x80040212}));
}

TEST(CodesOfQuery, RefusesWhatIsNoCode)
{
    // Accepted decimals run from -2147483648 to 4294967295. Spaces, a plus sign, exponents, bad
    // hex and name prefixes such as ERROR_ACCESS are all refused.
    for (const char* query : {"", "4294967296", "-2147483649", "0x", "0x123456789", "0x12G", "+5", "5 ", " 5", "1e3",
             "-", "--5", "ERROR_NO_SUCH_THING", "ERROR_ACCESS", "0x-5", "99999999999999999999"})
        EXPECT_TRUE(CodesOfQuery(query).empty()) << query;
}

TEST(ParseArguments, ReadsOptionsAndOperands)
{
    // "--" ends the options, so the "--json" after it is an operand. --lang=pt-PT gives 0x0816.
    const Arguments parsed = ParseArguments({"--json", "--lang=pt-PT", "5", "--", "--json"});
    EXPECT_EQ(parsed.action, Action::Lookup);
    EXPECT_TRUE(parsed.json);
    EXPECT_EQ(parsed.language, std::optional<LANGID>(0x0816));
    EXPECT_EQ(parsed.operands, (std::vector<std::string>{"5", "--json"}));
    EXPECT_EQ(ParseArguments({"--search", "sharing", "violation"}).action, Action::Search);
    // A separate --lang value is consumed, and "-5" after it is taken as an operand, not as an
    // option.
    EXPECT_EQ(ParseArguments({"--lang", "ko", "-5"}).language, std::optional<LANGID>(0x0412));
    EXPECT_EQ(ParseArguments({"--lang", "ko", "-5"}).operands, std::vector<std::string>{"-5"});
    EXPECT_EQ(ParseArguments({"-h"}).action, Action::Help);
    // A language the table lacks reads English, as a locale of it would.
    EXPECT_EQ(ParseArguments({"--lang=sv", "5"}).language, std::optional<LANGID>(0x041D));
}

TEST(ParseArguments, RefusesACommandLineThatCannotBeRun)
{
    // Refused: no operand, unknown or malformed options, a --lang value that is empty, cut short
    // or not a language, and --help or --version combined with other words.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"--json"},
        {"--search"},
        {"--frobnicate", "5"},
        {"--lang=german", "5"},
        {"--lang=xx", "5"},
        {"--lang", "5"},
        {"--json=yes", "5"},
        {"-x", "5"},
        {"--lang=", "5"},
        {"--lang=de-", "5"},
        {"--help", "5"},
        {"--help", "--version"},
        {"--search", "--help"},
    };
    for (const auto& arguments : refused)
        EXPECT_THROW(ParseArguments(arguments), UsageError) << ::testing::PrintToString(arguments);
}

}
