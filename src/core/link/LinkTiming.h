#pragma once

#include <chrono>
#include <cstdint>

namespace rv::link {

// Time limits of the line, in milliseconds. The modules are built around these figures,
// so they are not tuning knobs.
inline constexpr uint32_t kMsPerExpectedByte = 10;    // echo and answer time-out per byte
inline constexpr uint32_t kWriteByteTimeoutMs = 1000; // a stuck transmitter gives up a byte
inline constexpr uint32_t kLineSilenceMs = 10;        // quiet line before every request
inline constexpr uint32_t kBadEchoSendGapMs = 2500;   // pause after a corrupted echo
inline constexpr uint32_t kModeRequestExtraMs = 1000; // the module answers a mode change late
inline constexpr uint32_t kAfterModeOrStoreMs = 5000; // first answer after a mode change / store
inline constexpr int kDefaultBaud = 2400;

// Milliseconds on a monotonic clock, wrapping like the 32-bit tick count the timings were
// designed with; only differences are ever used.
inline uint32_t TickCount()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace rv::link
