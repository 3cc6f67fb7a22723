/*
 * Reads little-endian integers, doubles and length-prefixed strings from a byte span through one
 * position, m_pos. Each Get first asks take whether enough bytes remain, and take sets the lasting
 * failure flag when they do not, so later Gets return zero or empty text without moving.
 */
#include "core/model/ArchiveReader.h"

#include <bit>

namespace rv {

bool ArchiveReader::take(std::size_t count)
{
    // Written as count > size - pos rather than pos + count > size, so a huge count cannot
    // overflow; m_pos never passes the size. take only checks, and the caller advances m_pos.
    if (m_failed || count > m_bytes.size() - m_pos) {
        m_failed = true;
        return false;
    }
    return true;
}

std::uint8_t ArchiveReader::GetU8()
{
    if (!take(1))
        return 0;
    return m_bytes[m_pos++];
}

std::uint16_t ArchiveReader::GetU16()
{
    if (!take(2))
        return 0;
    // Low byte first: bytes 34 12 give 0x1234.
    const auto value = static_cast<std::uint16_t>(m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
    m_pos += 2;
    return value;
}

std::uint32_t ArchiveReader::GetU32()
{
    if (!take(4))
        return 0;
    std::uint32_t value = 0;
    // Shifts the highest byte in first, so bytes 78 56 34 12 give 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | m_bytes[m_pos + static_cast<std::size_t>(i)];
    m_pos += 4;
    return value;
}

double ArchiveReader::GetF64()
{
    // The low 32 bits come first in the file, the order in which ArchiveWriter::PutF64 writes
    // them.
    const std::uint64_t low = GetU32();
    const std::uint64_t high = GetU32();
    return std::bit_cast<double>(low | (high << 32));
}

void ArchiveReader::Skip(std::size_t count)
{
    if (take(count))
        m_pos += count;
}

std::uint64_t ArchiveReader::getLength(std::uint8_t first)
{
    // A first byte of 0xFF means a 16-bit length follows, and a 16-bit 0xFFFF means a 32-bit
    // length follows that.
    if (first < 0xFF)
        return first;
    const std::uint16_t word = GetU16();
    if (word < 0xFFFF)
        return word;
    return GetU32();
}

std::string ArchiveReader::GetString()
{
    std::uint8_t first = GetU8();
    std::size_t charSize = 1;
    // Bytes FE FF after a 0xFF are the little-endian word 0xFFFE, the UTF-16 marker, and a fresh
    // length byte follows them.
    if (first == 0xFF && m_pos + 2 <= m_bytes.size() && m_bytes[m_pos] == 0xFE &&
        m_bytes[m_pos + 1] == 0xFF) {
        m_pos += 2;
        charSize = 2;
        first = GetU8();
    }
    const std::uint64_t length = getLength(first);
    // Checked against the bytes left before reserve, so a length larger than the data fails the
    // reader and allocates nothing.
    if (m_failed || length > Remaining() / charSize) {
        m_failed = true;
        return {};
    }

    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (std::uint64_t i = 0; i < length; ++i) {
        if (charSize == 1) {
            text += static_cast<char>(m_bytes[m_pos]);
        } else {
            const unsigned unit = m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8);
            text += unit <= 0xFF ? static_cast<char>(unit) : '?';
        }
        m_pos += charSize;
    }
    return text;
}

} // namespace rv
