#include "core/entry/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rv {

namespace {

// Far more digits than a double holds: a double that is not an exact half of the last kept
// digit lies further from it than these extra digits can resolve, so the expansion decides
// the rounding as the exact value would.
constexpr int kExpansionDigits = 40;

DecimalDigits expand(double value)
{
    DecimalDigits d;
    d.negative = std::signbit(value);
    char buf[kExpansionDigits + 16];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                             std::chars_format::scientific, kExpansionDigits);
    std::string text(buf, res.ptr);
    auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::atoi(text.c_str() + e + 1);
    if (d.isZero()) {
        d.digits = "0";
        d.exponent = 0;
    }
    return d;
}

// Keeps `count` digits (count >= 1), carrying into a new leading digit where needed.
void roundTo(DecimalDigits& d, int count)
{
    if (static_cast<int>(d.digits.size()) <= count) {
        d.digits.append(count - d.digits.size(), '0');
        return;
    }
    bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (!up)
        return;
    int i = count - 1;
    while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
    }
}

} // namespace

DecimalDigits DecimalDigits::roundedToSignificant(double value, int significant)
{
    DecimalDigits d = expand(value);
    roundTo(d, significant < 1 ? 1 : significant);
    return d;
}

DecimalDigits DecimalDigits::roundedToDecimals(double value, int decimals)
{
    DecimalDigits d = expand(value);
    if (d.isZero())
        return d;
    int keep = d.exponent + 1 + decimals;
    if (keep > 0) {
        roundTo(d, keep);
    } else if (keep == 0 && d.digits[0] >= '5') {
        d.digits = "1";
        d.exponent = -decimals;
    } else {
        d.digits = "0";
        d.exponent = 0;
    }
    return d;
}

std::string DecimalDigits::scientific(bool keepPoint) const
{
    std::string out;
    if (negative && !isZero())
        out += '-';
    out += digits[0];
    if (digits.size() > 1 || keepPoint)
        out += '.';
    out.append(digits, 1);
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string DecimalDigits::fixed(int decimals, bool keepPoint) const
{
    std::string out;
    if (negative && !isZero())
        out += '-';
    // digit i stands for 10^(exponent - i)
    auto digitAt = [this](int power) {
        int i = exponent - power;
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0';
    };
    for (int p = exponent > 0 ? exponent : 0; p >= 0; --p)
        out += digitAt(p);
    if (decimals > 0 || keepPoint)
        out += '.';
    for (int p = -1; p >= -decimals; --p)
        out += digitAt(p);
    return out;
}

} // namespace rv
