#include <windows.h>

#include <climits>
#include <cstdlib>

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    const long long product = static_cast<long long>(nNumber) * nNumerator;
    const long long half = std::llabs(static_cast<long long>(nDenominator)) / 2;
    // Moving the product half a denominator away from zero makes truncation round.
    const long long rounded = (product + (product >= 0 ? half : -half)) / nDenominator;
    if (rounded < INT_MIN || rounded > INT_MAX)
        return -1;
    return static_cast<int>(rounded);
}
