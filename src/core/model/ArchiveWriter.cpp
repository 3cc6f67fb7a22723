/*
 * Appends little-endian values to one growing byte vector. Each wider Put splits its value into
 * two halves and writes the low half first, which is the order ArchiveReader reads back.
 */
#include "core/model/ArchiveWriter.h"

#include <bit>
#include <cstring>

namespace rv {

void ArchiveWriter::PutU8(std::uint8_t value)
{
    m_bytes.push_back(value);
}

void ArchiveWriter::PutU16(std::uint16_t value)
{
    PutU8(static_cast<std::uint8_t>(value));
    PutU8(static_cast<std::uint8_t>(value >> 8));
}

void ArchiveWriter::PutU32(std::uint32_t value)
{
    PutU16(static_cast<std::uint16_t>(value));
    PutU16(static_cast<std::uint16_t>(value >> 16));
}

void ArchiveWriter::PutF64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    PutU32(static_cast<std::uint32_t>(bits));
    PutU32(static_cast<std::uint32_t>(bits >> 32));
}

void ArchiveWriter::PutString(std::string_view text)
{
    const std::size_t length = text.size();
    // Example: a 300-character text gives the prefix FF 2C 01, then its 300 bytes.
    if (length < 0xFF) {
        PutU8(static_cast<std::uint8_t>(length));
    } else {
        PutU8(0xFF);
        // 0xFFFE announces a UTF-16 string and 0xFFFF a 32-bit length, so neither is a length.
        if (length < 0xFFFE) {
            PutU16(static_cast<std::uint16_t>(length));
        } else {
            // Lengths from 0xFFFE up take FF FF FF and then a 32-bit length, seven bytes of prefix
            // in all.
            PutU16(0xFFFF);
            PutU32(static_cast<std::uint32_t>(length));
        }
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

} // namespace rv
