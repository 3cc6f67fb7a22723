#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace rv {

// Whole-file reads and crash-safe replacement, on POSIX calls so that every failure comes
// back as an errno code the user can be shown.
class FileAccess {
public:
    // Refuses (EFBIG) a file larger than maxBytes instead of reading it.
    static std::error_code ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                                   std::vector<std::uint8_t>& bytes);

    // Writes a temporary file beside the target, flushes it to the disk and renames it over
    // the target, so the old file survives any failure and nobody sees a half-written one.
    // A replaced file keeps its permissions; a symbolic link keeps pointing at the new file.
    static std::error_code ReplaceAtomically(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes);
};

} // namespace rv
