#include "core/entry/DisplayFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace rv;

namespace {

struct DoubleCase {
    double value;
    const char* text;
};

} // namespace

TEST(DisplayFormat, G5MatchesTheMeasuredValueForm)
{
    const DoubleCase cases[] = {
        {1500, "1500.0"},          {0.5, "0.50000"},         {12345, "12345."},
        {100000, "1.0000E+05"},    {1e-7, "1.0000E-07"},     {99999000, "9.9999E+07"},
        {-9.9999e12, "-9.9999E+12"}, {0, "0.0000"},          {123456, "1.2346E+05"},
        {-0.00012345, "-0.00012345"}, {0.0001, "0.00010000"}, {0.00001, "1.0000E-05"},
        {99999.5, "1.0000E+05"},   {9.99995, "10.000"},      {1.5e-3, "0.0015000"},
        {-1, "-1.0000"},           {900, "900.00"},          {5e12, "5.0000E+12"},
        {1e100, "1.0000E+100"},    {-0.0, "0.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatG5(c.value), c.text) << c.value;
}

TEST(DisplayFormat, G6KeepsSixDigits)
{
    const DoubleCase cases[] = {
        {1500, "1500.00"}, {100000, "100000."}, {1234567, "1.23457E+06"}, {0, "0.00000"},
        {-2.5e-9, "-2.50000E-09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatG6(c.value), c.text) << c.value;
}

TEST(DisplayFormat, ExactHalvesRoundAwayFromZero)
{
    // 0.125, 12344.5 and 2.5 are exact in binary: the C library of this platform would round
    // them to even, older print-outs of the program show them rounded up.
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(FormatFixed(-0.125, 2), "-0.13");
    EXPECT_EQ(FormatG5(12344.5), "12345.");
    EXPECT_EQ(RoundToInteger(2.5), 3.0);
    EXPECT_EQ(RoundToInteger(-2.5), -3.0);
    // Not halves in binary: 0.015 is slightly below, 1.005 slightly below, 0.35 slightly below.
    EXPECT_EQ(FormatFixed(1.005, 2), "1.00");
    EXPECT_EQ(FormatFixed(0.35, 1), "0.3");
}

TEST(DisplayFormat, FixedKnowsOneAndTwoDecimalsOnly)
{
    EXPECT_EQ(FormatFixed(9.9, 1), "9.9");
    EXPECT_EQ(FormatFixed(0.01, 2), "0.01");
    EXPECT_EQ(FormatFixed(1, 2), "1.00");
    EXPECT_EQ(FormatFixed(0.004, 2), "0.00");
    EXPECT_EQ(FormatFixed(0.005, 2), "0.01");
    EXPECT_EQ(FormatFixed(9.96, 1), "10.0");
    EXPECT_EQ(FormatFixed(0.0, 1), "0.0");
    // A negative value that rounds to zero shows no sign: the decimal fields refuse signs.
    EXPECT_EQ(FormatFixed(-0.01, 1), "0.0");
    EXPECT_EQ(FormatFixed(1.0, 0), "");
    EXPECT_EQ(FormatFixed(1.0, 3), "");
    EXPECT_EQ(FormatFixed(1.0, -1), "");
}

TEST(DisplayFormat, IntegerTexts)
{
    EXPECT_EQ(FormatLong(0), "0");
    EXPECT_EQ(FormatLong(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(FormatDottedNumber(5122006), "05.12.2006");
    EXPECT_EQ(FormatDottedNumber(0), "00.00.0000");
    EXPECT_EQ(FormatDottedNumber(31122099), "31.12.2099");
    EXPECT_EQ(FormatDottedNumber(123456789), "12.34.6789");
    EXPECT_EQ(FormatHexByte(10), "0A");
    EXPECT_EQ(FormatHexByte(255), "FF");
    EXPECT_EQ(FormatHexByte(0), "00");
    EXPECT_EQ(RoundToInteger(0.4), 0.0);
    EXPECT_EQ(RoundToInteger(2.6), 3.0);
}

TEST(DisplayFormat, PasswordAlphabet)
{
    EXPECT_EQ(PasswordCharCode('A'), 1);
    EXPECT_EQ(PasswordCharCode('z'), 26);
    EXPECT_EQ(PasswordCharCode('+'), 27);
    EXPECT_EQ(PasswordCharCode('-'), 28);
    EXPECT_EQ(PasswordCharCode('.'), 29);
    EXPECT_EQ(PasswordCharCode('0'), 30);
    EXPECT_EQ(PasswordCharCode('9'), 39);
    for (char c : {' ', '_', '@', '[', '`', '{', '/', ':', '\0', static_cast<char>(0xC4),
                   static_cast<char>(0x80), static_cast<char>(0xFF)})
        EXPECT_EQ(PasswordCharCode(c), kNotAPasswordChar) << int(static_cast<unsigned char>(c));
}

TEST(DisplayFormat, IgnoresTheProcessLocale)
{
    // The GUI toolkit adopts the user's locale at start-up; a German one must not turn the
    // point into a comma, or the entry checks would refuse every value shown.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(FormatG5(1500), "1500.0");
    EXPECT_EQ(FormatFixed(0.5, 2), "0.50");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DisplayFormat, NonFiniteValuesStayReadable)
{
    EXPECT_EQ(FormatG5(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatG5(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatG5(std::nan("")), "NAN");
}
