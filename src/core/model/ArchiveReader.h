#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace rv {

// Reads what ArchiveWriter writes. A read past the end, or a string longer than the bytes
// that are left, makes the reader fail for good: every later read returns zero or an empty
// text and Failed() stays true, so a parser checks once at the end instead of after every
// field, and a hostile length never gets to allocate anything.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint8_t GetU8();
    std::uint16_t GetU16();
    std::uint32_t GetU32();
    double GetF64();
    // 8-bit text; the UTF-16LE form is turned into 8-bit text, characters above 255 as '?'.
    std::string GetString();
    void Skip(std::size_t count);

    bool Failed() const { return m_failed; }
    std::size_t Remaining() const { return m_failed ? 0 : m_bytes.size() - m_pos; }

private:
    bool take(std::size_t count);
    std::uint64_t getLength(std::uint8_t first);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

} // namespace rv
