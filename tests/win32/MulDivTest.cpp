/*
 * Checks MulDiv: the quotient rounds halves away from zero, and a zero divisor or a result outside
 * int gives -1.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(MulDiv, RoundsHalfAwayFromZeroAndReportsWhatDoesNotFit)
{
    struct Case {
        int number, numerator, denominator, result;
    };
    // 5/2 is 2.5, so 3; INT_MAX squared fits the intermediate; INT_MIN * -1 is 2^31, one past
    // INT_MAX.
    const Case cases[] = {
        {12, 13, 12, 13},
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {5, 1, -2, -3},
        {-5, -1, -2, -3},
        {4, 1, 3, 1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN},
        {7, 1, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MIN, -1, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

}
