#pragma once

#include <string>

namespace rv {

// A double as decimal digits, rounded the way the program has always shown numbers: to the
// nearest, exact halves away from zero (the standard library's own formatting rounds halves
// to even, which would show 0.125 as 0.12 here and 0.13 in every older print-out).
// Value = 0.d1d2d3... x 10^(exponent + 1), i.e. d1.d2d3... x 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // at least one digit; "0" for zero
    int exponent = 0;

    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    // Finite values only.
    static DecimalDigits roundedToSignificant(double value, int significant);
    static DecimalDigits roundedToDecimals(double value, int decimals);

    // "d.ddd" followed by "E+XX": at least two exponent digits, always a sign.
    std::string scientific(bool keepPoint) const;
    // The digits as a fixed-point text with exactly `decimals` digits behind the point.
    std::string fixed(int decimals, bool keepPoint) const;
};

} // namespace rv
