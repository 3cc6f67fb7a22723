#pragma once

// The measured side of a module: speeds that drift over time, the derived function and
// max-value memory, analog outputs in percent, and the relay and direction bits that follow
// the limits.

#include "sim/ModuleData.h"

#include <array>
#include <chrono>

namespace rvsim {

struct Measurement {
    std::array<double, 3> speed{};
    double function = 0.0;
    double maxValue = 0.0;
    double minValue = 0.0;  // the third value of the derived set
    std::array<double, 3> analogPercent{};
};

class LiveMotion {
public:
    using Clock = std::chrono::steady_clock;

    LiveMotion();

    // Also advances the max/min memories and the limit states, as the module's own
    // measuring cycle would.
    Measurement measure(const ModuleData& data, Clock::time_point now);
    std::array<std::uint8_t, 7> statusBytes(const ModuleData& data, Clock::time_point now);
    void resetMemory();

private:
    std::array<double, 3> speedsAt(const ModuleData& data, Clock::time_point at) const;
    double functionOf(const ModuleData& data, const std::array<double, 3>& s,
                      Clock::time_point now) const;
    void updateLimits(const ModuleData& data, const Measurement& m);

    Clock::time_point m_start;
    bool m_memoryValid = false;
    int m_memorySource = -1;  // the selection the memories were taken from
    double m_maxMemory = 0.0;
    double m_minMemory = 0.0;
    std::array<bool, 4> m_limitTripped{};
};

} // namespace rvsim
