#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The fixed texts in which the program shows numbers: edit fields, messages, print-outs.
// The entry checks read the same texts back, so what these produce passes the entry grammar
// of its field. None depends on the process locale: the decimal separator is always a point.

// "%-#10.5G" without its padding and with a two-digit exponent: 1500 -> "1500.0",
// 100000 -> "1.0000E+05". The form of every floating parameter and measured value.
std::string FormatG5(double value);
// The same with six significant digits ("%-#11.6G"), for the calibration dialogs.
std::string FormatG6(double value);
// "%-.1f" for 1 decimal, "%-.2f" for 2; any other number of decimals gives an empty text.
std::string FormatFixed(double value, std::int8_t decimals);
// "%ld".
std::string FormatLong(std::int32_t value);
// Eight digits with leading zeros, split 2-2-4 by points: 5122006 -> "05.12.2006". Of a
// longer number the digits between the first four and the last four are dropped.
std::string FormatDottedNumber(std::uint32_t value);
// Two upper-case hexadecimal digits.
std::string FormatHexByte(std::uint8_t value);
// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double RoundToInteger(double value);
// The base-40 digit of a password character: A-Z/a-z 1..26, "+" 27, "-" 28, "." 29,
// 0-9 30..39; 255 for a character outside the password alphabet.
std::uint8_t PasswordCharCode(char c);

inline constexpr std::uint8_t kNotAPasswordChar = 255;

} // namespace rv
