#pragma once

// Takes a request payload apart from its start. A module is strict: a character out of range
// or a payload that is too short or too long marks the whole request as bad, and the module
// then refuses it instead of storing half of it.

#include <cstdint>
#include <string>

namespace rvsim {

class WireReader {
public:
    explicit WireReader(std::string payload, std::size_t start = 0);

    unsigned digit();
    unsigned byte();
    std::uint16_t word();
    std::uint32_t longValue();
    double exp();
    std::string text(std::size_t width);        // trailing padding removed
    std::uint32_t decimal(std::size_t width);   // decimal digits only

    std::size_t remaining() const { return m_payload.size() - m_pos; }
    // True when every field was well-formed and the payload was used up exactly.
    bool complete() const { return m_ok && m_pos == m_payload.size(); }
    bool ok() const { return m_ok; }

private:
    bool take(std::size_t width, std::string& out);
    int hexValue(char c);

    std::string m_payload;
    std::size_t m_pos;
    bool m_ok = true;
};

} // namespace rvsim
