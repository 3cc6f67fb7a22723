/*
 * Reads fixed-width fields off a request payload from a moving cursor, turning hex digits,
 * 12-character exponent texts, padded texts and decimal digits into values. Every field passes
 * through take, which fails when too few characters remain. Any failure sets a sticky flag, so
 * every later read returns zero or empty and the caller checks ok or complete once after the last
 * field. Wider hex fields are built from smaller reads, high part first.
 */
#include "sim/WireReader.h"

#include <charconv>
#include <cmath>

namespace rvsim {

// A start past the end clamps the cursor so remaining cannot underflow, and the request counts as
// bad from the outset.
WireReader::WireReader(std::string payload, std::size_t start)
    : m_payload(std::move(payload)), m_pos(start > m_payload.size() ? m_payload.size() : start)
{
    if (start > m_payload.size())
        m_ok = false;
}

bool WireReader::take(std::size_t width, std::string& out)
{
    // A failed take leaves the cursor where it was.
    if (!m_ok || remaining() < width) {
        m_ok = false;
        return false;
    }
    out = m_payload.substr(m_pos, width);
    m_pos += width;
    return true;
}

int WireReader::hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Lower-case hex letters are refused like any other character.
    m_ok = false;
    return 0;
}

unsigned WireReader::digit()
{
    std::string s;
    if (!take(1, s))
        return 0;
    return static_cast<unsigned>(hexValue(s[0]));
}

unsigned WireReader::byte()
{
    // The high digit is read into a named local so that it is taken before the low one: "3F" gives
    // 3*16+15 = 63.
    const unsigned high = digit();
    return high * 16 + digit();
}

std::uint16_t WireReader::word()
{
    const unsigned high = byte();
    return static_cast<std::uint16_t>(high * 256 + byte());
}

std::uint32_t WireReader::longValue()
{
    const std::uint32_t high = word();
    return (high << 16) | word();
}

double WireReader::exp()
{
    std::string s;
    if (!take(12, s))
        return 0.0;
    // from_chars ignores the process locale and takes no sign '+': skip blanks and one '+'.
    std::size_t at = s.find_first_not_of(' ');
    if (at != std::string::npos && s[at] == '+')
        ++at;
    double value = 0.0;
    const char* begin = s.data() + (at == std::string::npos ? s.size() : at);
    const auto result = std::from_chars(begin, s.data() + s.size(), value);
    // All 12 characters must parse: "+1.50000E+03" gives 1500, but an all-blank field, trailing
    // text or an infinite value marks the request bad.
    if (result.ec != std::errc() || begin == s.data() + s.size() || result.ptr != s.data() + s.size()
        || !std::isfinite(value)) {
        m_ok = false;
        return 0.0;
    }
    return value;
}

std::string WireReader::text(std::size_t width)
{
    std::string s;
    if (!take(width, s))
        return {};
    const std::size_t last = s.find_last_not_of(' ');
    // A field of blanks only comes back as an empty string.
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::uint32_t WireReader::decimal(std::size_t width)
{
    std::string s;
    if (!take(width, s))
        return 0;
    std::uint32_t value = 0;
    for (char c : s) {
        // No sign or blank is allowed, so with width 3, "042" gives 42 and " 42" fails.
        if (c < '0' || c > '9') {
            m_ok = false;
            return 0;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

} // namespace rvsim
