/*
 * Appends fields to one answer string in the firmware's forms, and each method returns the writer
 * so calls chain in payload order. Every hex width is built from digit, which keeps only the low
 * four bits, so a value too wide is cut rather than refused. Texts are cut or space-padded to
 * their width, decimals are zero-padded and cut from the left, and padTo fills the answer to its
 * fixed length at the end.
 */
#include "sim/WireWriter.h"

#include <charconv>
#include <cmath>

namespace rvsim {

namespace {
const char kHex[] = "0123456789ABCDEF";
}

WireWriter& WireWriter::digit(unsigned value)
{
    m_text += kHex[value & 0xF];
    return *this;
}

WireWriter& WireWriter::byte(unsigned value)
{
    // Example: byte(0x1A3) shifts to 0x1A, of which digit keeps A, then writes 3, giving "A3".
    return digit(value >> 4).digit(value);
}

WireWriter& WireWriter::word(unsigned value)
{
    return byte(value >> 8).byte(value);
}

WireWriter& WireWriter::longValue(std::uint32_t value)
{
    return word(value >> 16).word(value);
}

WireWriter& WireWriter::exp(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    // to_chars, unlike printf, does not follow the process locale's decimal point.
    char buffer[40];
    // Five decimals give 1500 as "1.50000e+03", which the next steps turn into "+1.50000E+03".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 5);
    std::string out(buffer, result.ptr);
    if (out[0] != '-')
        out.insert(0, 1, '+');
    for (char& c : out)
        if (c == 'e')
            c = 'E';
    // The firmware has room for two exponent digits only.
    const std::size_t e = out.find('E');
    if (e != std::string::npos && out.size() - e == 5)
        out.erase(e + 2, 1);
    // Fills or cuts the text to the 12-character field, so a non-finite value comes out as
    // "+0.00000E+00".
    out.resize(12, '0');
    m_text += out;
    return *this;
}

WireWriter& WireWriter::text(const std::string& value, std::size_t width)
{
    std::string out = value.substr(0, width);
    out.resize(width, ' ');
    m_text += out;
    return *this;
}

WireWriter& WireWriter::decimal(std::uint32_t value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    // Keeps the rightmost digits: decimal(12345, 3) writes "345".
    m_text += digits.substr(digits.size() - width);
    return *this;
}

WireWriter& WireWriter::fixed(double value, int decimals, std::size_t width)
{
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // Goes through text, so the number is space-padded on the right or cut to width.
    return text(std::string(buffer, result.ptr), width);
}

WireWriter& WireWriter::raw(const std::string& chars)
{
    m_text += chars;
    return *this;
}

WireWriter& WireWriter::padTo(std::size_t length, char fill)
{
    // Never shortens an answer that is already longer than length.
    if (m_text.size() < length)
        m_text.resize(length, fill);
    return *this;
}

} // namespace rvsim
