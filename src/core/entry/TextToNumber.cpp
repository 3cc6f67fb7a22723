/*
 * Reads numbers from typed text in the manner of the C library readers. Leading whitespace and one
 * sign are skipped, the longest numeric prefix is read, and the rest is ignored. A text without
 * mantissa digits gives 0. TextToDouble leaves the digit conversion to std::from_chars but decides
 * overflow against underflow itself. TextToLong saturates at the int32 bounds.
 */
#include "core/entry/TextToNumber.h"

#include <charconv>
#include <limits>

namespace rv {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t skipBlanks(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\f' || text[i] == '\v'))
        ++i;
    return i;
}

} // namespace

double TextToDouble(std::string_view text)
{
    size_t i = skipBlanks(text);
    bool negative = false;
    // The sign is removed here because from_chars accepts no leading '+'. Only the magnitude is
    // converted, and it is negated at the end.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    const size_t start = i;
    size_t mantissaDigits = 0;
    // Decimal position of the first significant digit, to tell an overflow from an underflow.
    long firstSignificant = 0;
    bool seenSignificant = false;
    long intDigits = 0;
    bool inFraction = false;
    long fractionDigits = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        // Only the first point is taken. A second point ends the number, so "1.2.3" reads as 1.2.
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!isDigit(c))
            break;
        ++mantissaDigits;
        if (inFraction)
            ++fractionDigits;
        else
            ++intDigits;
        if (c != '0' && !seenSignificant) {
            seenSignificant = true;
            // Counts from the point. In "123" the first significant digit is at 1; in "0.005" the
            // '5' is at -3.
            firstSignificant = inFraction ? -fractionDigits : intDigits;
        }
    }
    // A lone sign or "." also reads as 0.
    if (mantissaDigits == 0)
        return 0.0;
    size_t end = i;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        // The exponent is taken only when a digit follows. "1e" and "1e+" read as 1, with end left
        // before the 'e'.
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
            if (negativeExponent)
                exponent = -exponent;
            end = j;
        }
    }

    double value = 0.0;
    auto res = std::from_chars(text.data() + start, text.data() + end, value,
                               std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // The magnitude is roughly 10^(firstSignificant + exponent - 1). "1e400" gives 1+400 > 0
        // and becomes infinity; "1e-400" gives 1-400 and becomes 0.
        bool overflow = seenSignificant && firstSignificant + exponent > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::int32_t TextToLong(std::string_view text)
{
    size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    constexpr long long kLimit = 1LL << 31;
    for (; i < text.size() && isDigit(text[i]); ++i)
        if (value <= kLimit)
            value = value * 10 + (text[i] - '0');
    if (negative)
        value = -value;
    // "-2147483648" reaches exactly 2^31 before negation and yields the minimum unchanged.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace rv
