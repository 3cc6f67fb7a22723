#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace rv {

// Index of the parameter group in the change masks: the order is fixed by the file and by
// every caller that walks the groups, so it is a plain int and not an enum class.
inline constexpr int kProcessGroup = 0;
inline constexpr int kConfigGroup = 1;

// The program-wide change masks (bit m = module m). The transfer jobs clear bits on a worker
// thread while the GUI thread sets them, so each word is atomic; the records themselves are
// not locked (the GUI disables editing while a job runs).
class ChangeTracking {
public:
    std::array<std::atomic<std::uint16_t>, 2> ChangedSinceSaved{};
    std::array<std::atomic<std::uint16_t>, 2> ChangedSinceWritten{};

    void MarkChanged(int group, std::uint8_t module);
    void ClearSaved();
    void ClearWritten();
    void ClearWritten(int group, std::uint8_t module);
    bool IsModified() const;
};

} // namespace rv
