/*
 * Turns numbers into the program's display texts. The floating forms take their digits from
 * DecimalDigits, so halves round away from zero, and infinities and NaN get fixed words instead.
 * The rest are small integer, date-like, hexadecimal and password-character helpers.
 */
#include "core/entry/DisplayFormat.h"

#include "core/entry/DecimalDigits.h"

#include <cmath>

namespace rv {

namespace {

std::string nonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// "%#.<significant>G": fixed notation while the exponent lies in -4 .. significant-1, else
// scientific; the "#" keeps trailing zeros and the point.
std::string formatGeneral(double value, int significant)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    DecimalDigits d = DecimalDigits::roundedToSignificant(value, significant);
    // Zero always takes fixed notation: FormatG5(0) pads the digits to "00000" with exponent 0,
    // and fixed(4, true) gives "0.0000".
    int exponent = d.isZero() ? 0 : d.exponent;
    // The exponent is that of the rounded value. 0.00012345 has exponent -4 and prints fixed with
    // 5-1+4 = 8 decimals as "0.00012345". 0.000012345 has exponent -5 and prints as "1.2345E-05".
    if (exponent >= -4 && exponent < significant)
        return d.fixed(significant - 1 - exponent, true);
    return d.scientific(true);
}

} // namespace

std::string FormatG5(double value)
{
    return formatGeneral(value, 5);
}

std::string FormatG6(double value)
{
    return formatGeneral(value, 6);
}

std::string FormatFixed(double value, std::int8_t decimals)
{
    // This is tested before the finite check, so with a wrong number of decimals even NaN gives an
    // empty text.
    if (decimals != 1 && decimals != 2)
        return {};
    if (!std::isfinite(value))
        return nonFinite(value);
    return DecimalDigits::roundedToDecimals(value, decimals).fixed(decimals, false);
}

std::string FormatLong(std::int32_t value)
{
    return std::to_string(value);
}

std::string FormatDottedNumber(std::uint32_t value)
{
    std::string digits = std::to_string(value);
    // 5122006 becomes "05122006" before it is split.
    if (digits.size() < 8)
        digits.insert(0, 8 - digits.size(), '0');
    // The last part is always the final four digits: 1234567890 -> "12.34.7890".
    return digits.substr(0, 2) + '.' + digits.substr(2, 2) + '.' + digits.substr(digits.size() - 4);
}

std::string FormatHexByte(std::uint8_t value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // High nibble first: 0xA5 -> "A5".
    return {kHex[value >> 4], kHex[value & 0x0F]};
}

double RoundToInteger(double value)
{
    // std::round already rounds halves away from zero. Infinities and NaN are passed through
    // unchanged.
    return std::isfinite(value) ? std::round(value) : value;
}

std::uint8_t PasswordCharCode(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<std::uint8_t>(c - 'A' + 1);
    // Lower case gets the same codes as upper case, so "abc" packs like "ABC".
    if (c >= 'a' && c <= 'z')
        return static_cast<std::uint8_t>(c - 'a' + 1);
    // '0' -> 30 up to '9' -> 39.
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0' + 30);
    switch (c) {
    case '+': return 27;
    case '-': return 28;
    case '.': return 29;
    default: return kNotAPasswordChar;
    }
}

} // namespace rv
