/*
 * Simulates a module's measured values from its data and the time since construction. measure
 * derives the speeds, the function chosen by switches[3], the max/min memory chosen by switches[4]
 * and the analog percentages, then updates the limit trip states. statusBytes calls measure and
 * turns the trip states into relay bits and direction bits. The memories and trip states persist
 * between calls, so each measure or statusBytes call counts as one measuring cycle.
 */
#include "sim/LiveMotion.h"

#include <algorithm>
#include <cmath>

namespace rvsim {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

LiveMotion::LiveMotion() : m_start(Clock::now()) {}

std::array<double, 3> LiveMotion::speedsAt(const ModuleData& data, Clock::time_point at) const
{
    std::array<double, 3> s = data.live.speed;
    // When not moving, or when the period is not positive, the speeds stay exactly as set, and the
    // division below is never reached.
    if (!data.live.moving || data.live.periodSeconds <= 0.0)
        return s;
    const double t = std::chrono::duration<double>(at - m_start).count();
    for (int i = 0; i < 3; ++i)
        s[i] *= 1.0 + data.live.ripple * std::sin(2.0 * kPi * t / data.live.periodSeconds + i);
    return s;
}

double LiveMotion::functionOf(const ModuleData& data, const std::array<double, 3>& s,
                              Clock::time_point now) const
{
    const double a = s[0], b = s[1], c = s[2];
    switch (data.config.switches[3]) {
    // Median of three: a=1, b=5, c=3 gives max(1, min(5, 3)) = 3.
    case 1: return std::max(std::min(a, b), std::min(std::max(a, b), c));  // major vote
    case 2: return std::max({a, b, c});
    case 3: return std::min({a, b, c});
    case 4: return a + b + c;
    case 5: return a + b;
    case 6: return b + c;
    case 7: return c + a;
    case 8: return a - b;
    case 9: return b - c;
    case 10: return c - a;
    case 11: return b != 0.0 ? a / b : 0.0;
    case 12:
    case 13: {
        // Acceleration of input A over the last tenth of a second.
        const auto before = speedsAt(data, now - std::chrono::milliseconds(100));
        return (a - before[0]) / 0.1;
    }
    default: return 0.0;
    }
}

Measurement LiveMotion::measure(const ModuleData& data, Clock::time_point now)
{
    Measurement m;
    m.speed = speedsAt(data, now);
    m.function = functionOf(data, m.speed, now);

    double source = 0.0;
    switch (data.config.switches[4]) {
    // Selections 1 to 3 take the speed of input A, B or C.
    case 1: case 2: case 3: source = m.speed[data.config.switches[4] - 1]; break;
    case 4: source = m.function; break;
    case 5: source = std::max({m.speed[0], m.speed[1], m.speed[2]}); break;
    default: break;
    }
    if (data.config.switches[4] != 0) {
        // A memory of another quantity means nothing: a new selection starts afresh.
        if (!m_memoryValid || m_memorySource != data.config.switches[4]) {
            m_memorySource = data.config.switches[4];
            m_maxMemory = m_minMemory = source;
            m_memoryValid = true;
        }
        m_maxMemory = std::max(m_maxMemory, source);
        m_minMemory = std::min(m_minMemory, source);
        m.maxValue = m_maxMemory;
        m.minValue = m_minMemory;
    }

    for (int i = 0; i < 3; ++i) {
        const double span = data.process.analogFinal[i] - data.process.analogStart[i];
        // Start 0, final 1000 and speed 950 give 95%. A zero span gives 0, and the result is
        // clamped to 0..110.
        const double percent = span != 0.0 ? (m.speed[i] - data.process.analogStart[i]) / span * 100.0 : 0.0;
        m.analogPercent[i] = std::clamp(percent, 0.0, 110.0);
    }
    updateLimits(data, m);
    return m;
}

void LiveMotion::updateLimits(const ModuleData& data, const Measurement& m)
{
    for (int k = 0; k < 4; ++k) {
        // Limit 4 always watches input A. Limits 1 to 3 watch input 1 to 3, the function for input
        // 4, and 0 for any other value.
        double value = m.speed[0];
        if (k < 3) {
            const int input = data.config.limitInput[k];
            value = input >= 1 && input <= 3 ? m.speed[input - 1] : input == 4 ? m.function : 0.0;
        }
        // Trips above the upper set point, releases below the lower one.
        if (value > data.process.limitUpper[k])
            m_limitTripped[k] = true;
        else if (value < data.process.limitLower[k])
            m_limitTripped[k] = false;
    }
}

std::array<std::uint8_t, 7> LiveMotion::statusBytes(const ModuleData& data, Clock::time_point now)
{
    std::array<std::uint8_t, 7> bytes = data.status;
    // Not moving returns the stored bytes unchanged and skips measure, so the memories and limit
    // states do not advance.
    if (!data.live.moving)
        return bytes;
    const Measurement m = measure(data, now);
    std::uint8_t relays = 0;
    for (int r = 0; r < 7; ++r) {
        const int limit = data.config.relayControl[r];
        // relayControl[r] names limit 1 to 4 for relay r. With the defaults {1,2,3,0,...}, relays
        // 0 to 2 follow limits 1 to 3.
        if (limit >= 1 && limit <= 4 && m_limitTripped[limit - 1])
            relays |= static_cast<std::uint8_t>(1u << r);
    }
    bytes[4] = relays;
    const bool turning = m.speed[0] != 0.0;
    const bool backward = data.config.rotationDirection[0] != 0;
    // Only bits 6 and 7 of byte 2 are replaced: 0x40 when turning forward, 0x80 when turning
    // backward, both clear when speed A is zero.
    bytes[2] = static_cast<std::uint8_t>((bytes[2] & 0x3F) | (turning ? (backward ? 0x80 : 0x40) : 0));
    return bytes;
}

void LiveMotion::resetMemory()
{
    // The next measure restarts the memories from its current value.
    m_memoryValid = false;
    m_maxMemory = m_minMemory = 0.0;
}

} // namespace rvsim
