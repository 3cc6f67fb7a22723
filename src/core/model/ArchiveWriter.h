#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rv {

// Little-endian binary stream in the layout the configuration files have always used.
class ArchiveWriter {
public:
    void PutU8(std::uint8_t value);
    void PutU16(std::uint16_t value);
    void PutU32(std::uint32_t value);
    void PutF64(double value);
    // Length prefix of 1, 3 or 7 bytes, then the 8-bit characters, no terminator.
    void PutString(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace rv
