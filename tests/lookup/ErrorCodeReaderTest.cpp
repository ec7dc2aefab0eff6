#include "ErrorCodeReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct ReaderCase {
    std::string text;
    std::int32_t code;
};

// "\202\120" is a full-width digit one in code page 932: two bytes, neither a digit.
const ReaderCase kReaderCases[] = {
    {"", 0},
    {"5", 5},
    {"0005", 5},
    {"5 ", 50},
    {" 5", 5},
    {"-5", 5},
    {"0x1F", 10},
    {"1,000", 10000},
    {"4294967295", -1},
    {"4294967296", 0},
    {"2147483648", INT32_MIN},
    {"2147483647", INT32_MAX},
    {"99999999999", 1215752191},
    {"\202\120"
     "5",
        5},
    {"5"
     "\202\120",
        500},
    {"\377\200"
     "7",
        7},
    {std::string("1\0"
                 "2",
         3),
        102},
    {"abc", 0},
};

TEST(ErrorCodeFromText, ReadsEveryByteAsOneDecimalPlaceFromTheRight)
{
    for (const ReaderCase& c : kReaderCases)
        EXPECT_EQ(ErrorCodeFromText(c.text), c.code) << "text: \"" << c.text << "\"";
}

TEST(ErrorCodeFromText, ReadsAnEmptyViewWithoutAPointerAsZero)
{
    EXPECT_EQ(ErrorCodeFromText(std::string_view()), 0);
}

TEST(ErrorCodeFromText, OnlyTheLastThirtyTwoPlacesCount)
{
    // 10^31 is 2^31 times an odd number, and from place 32 on every weight is 0 mod 2^32.
    EXPECT_EQ(ErrorCodeFromText("1" + std::string(31, '0')), INT32_MIN);
    EXPECT_EQ(ErrorCodeFromText("2" + std::string(31, '0')), 0);
    EXPECT_EQ(ErrorCodeFromText("9" + std::string(32, '0')), 0);
    EXPECT_EQ(ErrorCodeFromText(std::string(100, '9') + "1603"), -8397); // 28 nines and 1603, mod 2^32
}

TEST(ErrorCodeFromText, ReadsAMebibyteTextLikeItsTail)
{
    std::string text(1 << 20, '7');
    text.replace(text.size() - 4, 4, "1603");
    EXPECT_EQ(ErrorCodeFromText(text), 1908868179); // 28 sevens and 1603, mod 2^32
}

}
