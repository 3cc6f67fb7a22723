#pragma once

// Builds answer payloads the way the module firmware writes them: upper-case hex, 12-character
// exponent texts, space-padded texts.

#include <cstdint>
#include <string>

namespace rvsim {

class WireWriter {
public:
    WireWriter& digit(unsigned value);           // one hex digit, value mod 16
    WireWriter& byte(unsigned value);            // two hex digits of the low 8 bits
    WireWriter& word(unsigned value);            // four hex digits of the low 16 bits
    WireWriter& longValue(std::uint32_t value);  // eight hex digits
    WireWriter& exp(double value);               // e.g. +1.50000E+03
    WireWriter& text(const std::string& value, std::size_t width);
    WireWriter& decimal(std::uint32_t value, std::size_t width);  // zero-padded, cut to width
    WireWriter& fixed(double value, int decimals, std::size_t width);  // e.g. 0.18
    WireWriter& raw(const std::string& chars);
    // Fills up to `length` characters; the answer length is fixed by the code, not the data.
    WireWriter& padTo(std::size_t length, char fill = '0');

    const std::string& str() const { return m_text; }

private:
    std::string m_text;
};

} // namespace rvsim
