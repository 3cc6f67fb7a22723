#pragma once

#include "core/ui/Prompter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rv {

class CInputCheck;
class CRV6200_Document;

// The rule between a speed monitor's upper set point and its pulse count, and the module
// mask LimitRangeError that marks modules breaking it. While any bit is set, the
// configuration is neither saved nor written.
class LimitConsistency {
public:
    static constexpr double kPulseFactor = 0.0005;
    static constexpr double kPulseThreshold = 1.0;
    static constexpr std::int32_t kMaxPulses = 255;
    static constexpr double kMonitorLowest = 1e-12;
    static constexpr double kMonitorHighest = 510000.0;
    static constexpr double kSetPointBound = 9999900000000.0;
    static constexpr std::uint8_t kSpeedMonitor = 1;

    // The fewest pulses a speed monitor with this upper set point (absolute) may count:
    // upper x machine factor x 0.0005 rounded, at least 1.
    static double MinimumPulses(double upperAbsolute, double machineFactor);

    // Sets the module's bit when a speed-monitor limit counts fewer pulses than its set point
    // needs. Never clears: only a passing check of the Limit Values page does.
    static void ApplyMinimumPulseRule(CRV6200_Document& document, std::uint8_t module);

    // The Limit Values page's texts of one limit, as shown (in % when the module is).
    struct LimitTexts {
        std::string upper;
        std::string lower;
        std::string pulses;  // limits 1-3 only
    };
    enum class Field { Upper, Lower, Order, Pulses };
    struct Failure {
        int limit;  // 0..3
        Field field;
    };

    // The Limit Values page's leave check, limit by limit: range of upper and lower, lower
    // below upper, pulse count of a speed monitor. The first failure has shown its box and is
    // returned, so that the page can move the focus (an order failure keeps it where it is).
    // When all limits pass, the module's bit is cleared.
    static std::optional<Failure> ValidateLimitPage(CInputCheck& check,
                                                    CRV6200_Document& document,
                                                    std::uint8_t module,
                                                    const std::array<LimitTexts, 4>& limits);

    // The box after OK of the sheets that change the rule's inputs (afterChange) and before
    // saving or writing; shown only when a bit is set. Returns whether it was shown.
    static bool ReportIfInconsistent(const CRV6200_Document& document, Prompter& prompter,
                                     WindowRef owner, bool afterChange);
};

} // namespace rv
