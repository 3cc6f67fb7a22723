/*
 * Checks that TextToDouble and TextToLong read only the number at the start of a text and yield 0
 * when no number starts it. Out-of-range values go to infinity or to the 32-bit limits.
 */
#include "core/entry/TextToNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace rv;

TEST(TextToNumber, LeadingDecimalNumberCounts)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},       {"-", 0},         {".", 0},          {"-.", 0},      {"1E", 1},
        {"1E+", 1},    {"12abc", 12},    {" 5", 5},         {"-.5", -0.5},  {"1.5E-3", 0.0015},
        {"+3", 3},     {"1E2.", 100},    {"1.2.3", 1.2},    {"0x10", 0},    {"inf", 0},
        {"nan", 0},    {"9.9999E12", 9.9999e12}, {"1e-400", 0}, {"1,5", 1},  {"E5", 0},
    };
    // The comparison is exact. Per the cases, hex, inf, nan and a decimal comma each stop the
    // number early.
    for (const auto& c : cases)
        EXPECT_EQ(TextToDouble(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(TextToDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToDouble("-1e400"), -std::numeric_limits<double>::infinity());
    // An underflow gives zero.
    EXPECT_EQ(TextToDouble("0.0001e-400"), 0.0);
}

TEST(TextToNumber, LongIntegerHeldAt32Bits)
{
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"255", 255},      {"-7", -7},  {"3x", 3}, {"", 0}, {"1.9", 1}, {" 12", 12},
        {"99999999999999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    // A dot ends the integer, so "1.9" reads 1.
    for (const auto& c : cases)
        EXPECT_EQ(TextToLong(c.text), c.value) << '"' << c.text << '"';
}
