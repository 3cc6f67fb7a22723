/*
 * Checks the scanners that judge field text as it is typed. Each returns nothing when the text
 * passes, or an EntryRefusal carrying a message id and its argument. Unfinished entries such as
 * empty text, a lone minus or 1E pass, because more characters may still follow. The tables also
 * fix which refusal wins when several apply, for instance length before characters for names, and
 * characters before count for digits.
 */
#include "core/entry/EntryGrammar.h"

#include <gtest/gtest.h>

using namespace rv;

namespace {

struct GrammarCase {
    const char* text;
    // Refusal cases give the expected id here and, in argument, the text the refusal must carry.
    int messageId;  // 0: passes
    const char* argument;
};

// The streamed got->messageId is evaluated only when EXPECT_FALSE fails, that is when a refusal
// exists. The ASSERT stops the test before *got is read when no refusal came back.
void expectScan(const std::optional<EntryRefusal>& got, const GrammarCase& c)
{
    if (c.messageId == 0) {
        EXPECT_FALSE(got) << '"' << c.text << "\" refused with " << got->messageId;
        return;
    }
    ASSERT_TRUE(got) << '"' << c.text << "\" passed";
    EXPECT_EQ(*got, (EntryRefusal{c.messageId, c.argument})) << '"' << c.text << '"';
}

} // namespace

TEST(EntryGrammar, FloatWithFiveMantissaAndTwoExponentDigits)
{
    const GrammarCase cases[] = {
        {"", 0, ""},
        {"-", 0, ""},
        {"1.5E-3", 0, ""},
        {"0.000012345", 0, ""},
        {"0.00001", 0, ""},
        {"12E5", 0, ""},
        {"-9.9999E+12", 0, ""},
        {"1e-12", 0, ""},
        {"+5", 0, ""},
        {"1E", 0, ""},
        {"1.2345", 0, ""},
        {"1.23456", 5135, "5"},
        {"123456", 5135, "5"},
        {"100000", 5135, "5"},
        {"1.00000", 5135, "5"},
        {"5E13", 5130, ""},
        {"1E+13", 5130, ""},
        {"1E-13", 5130, ""},
        {"5E012", 5134, "2"},
        {"1E005", 5134, "2"},
        {"1E019", 5130, ""},  // the range outranks the noted digit count
        {"1-2", 5138, "-"},
        {"12-", 5138, "-"},
        {"1E+-2", 5138, "-"},
        {"1+", 5138, "+"},
        {"E5", 5136, ""},
        {"e", 5136, ""},
        {"1E2E3", 5137, ""},
        {"1e2e", 5137, ""},
        {"1..5", 5139, ""},
        {"1 2", 5143, ""},
        {"1,5", 5143, ""},
        {" ", 5143, ""},
        {"0x1", 5143, ""},
    };
    // The limits 5 and 2 allow five mantissa digits and two exponent digits. Refusals for a sixth
    // mantissa digit carry 5, and those for a third exponent digit carry 2.
    for (const auto& c : cases)
        expectScan(ScanFloatEntry(c.text, 5, 2), c);
}

TEST(EntryGrammar, DecimalDigitsBeforeAndAfterThePoint)
{
    struct DecimalCase {
        GrammarCase c;
        int before;
        int after;
    };
    const DecimalCase cases[] = {
        {{"9.9", 0, ""}, 1, 1},
        {{"", 0, ""}, 1, 1},
        {{".5", 0, ""}, 1, 1},
        {{"10", 5142, "1"}, 1, 1},
        {{"00", 5142, "1"}, 1, 1},
        {{"9.95", 5140, ""}, 1, 1},
        {{"0.99", 0, ""}, 1, 2},
        {{"0.123", 5141, "2"}, 1, 2},
        {{"1.2.3", 5139, ""}, 1, 2},
        {{"-1", 5143, ""}, 1, 2},
        {{"1E2", 5143, ""}, 1, 2},
    };
    // before and after bound the digit counts on each side of the point. This grammar has no signs
    // or exponents, so -1 and 1E2 are refused as characters.
    for (const auto& d : cases)
        expectScan(ScanDecimalEntry(d.c.text, d.before, d.after), d.c);
}

TEST(EntryGrammar, DigitsNamesAndPasswords)
{
    const GrammarCase digits[] = {
        {"255", 0, ""}, {"", 0, ""}, {"2555", 5131, "3"}, {"2a", 5143, ""},
        {"123x", 5143, ""},  // the character is judged before the count
        {"-1", 5143, ""},
    };
    for (const auto& c : digits)
        expectScan(ScanDigitEntry(c.text, 3), c);

    const GrammarCase names[] = {
        {"Rv-62_a9", 0, ""}, {"", 0, ""}, {"ABCDEFGHI", 5145, ""},
        {"A B", 5143, ""},   {"a.b", 5143, ""},
        {"123456789 ", 5145, ""},  // length first, the blank is never looked at
        {"\xC3\x84" "b", 5143, ""},
    };
    for (const auto& c : names)
        expectScan(ScanNameEntry(c.text, 8), c);

    const GrammarCase passwords[] = {
        {"abc", 0, ""},      {"AB+-.9", 0, ""}, {"", 0, ""},        {"ABCDEFG", 5145, ""},
        {"a b", 5143, ""},   {"ab_", 5143, ""}, {"pa\xC3\x9F", 5143, ""},
    };
    // The password alphabet is letters, +, -, . and digits. A blank, an underscore or a non-ASCII
    // byte is refused, and a seventh character is refused before any of its characters are judged.
    for (const auto& c : passwords)
        expectScan(ScanPasswordEntry(c.text, 6), c);
}
