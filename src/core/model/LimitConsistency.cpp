/*
 * Keeps the rule that a speed monitor's pulse count must reach a minimum set by its upper set
 * point and machine factor, tracked per module as one bit of the document's LimitRangeError.
 * ApplyMinimumPulseRule only sets bits from stored values, ValidateLimitPage checks the page's
 * texts and is the only place that clears a bit, and ReportIfInconsistent shows the box while any
 * bit remains.
 */
#include "core/model/LimitConsistency.h"

#include "core/entry/DisplayFormat.h"
#include "core/entry/EntryStrings.h"
#include "core/entry/InputCheck.h"
#include "core/entry/TextToNumber.h"
#include "core/model/RV6200_Document.h"
#include "res/StringTable.h"

#include <cmath>
#include <limits>

namespace rv {

namespace {
constexpr int kConsistencyCaption = 5194;
constexpr int kConsistencyText = 5195;

std::int32_t clampToLong(double value)
{
    // Written as !(value < max) so that NaN and anything at or above the largest int32 both clamp
    // to that maximum.
    if (!(value < static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}
} // namespace

double LimitConsistency::MinimumPulses(double upperAbsolute, double machineFactor)
{
    const double x = upperAbsolute * machineFactor * kPulseFactor;
    // For example, upper 10000 with machine factor 1 gives x = 5, so 5 pulses; upper 1000 gives
    // 0.5, below the threshold, so 1.
    return x >= kPulseThreshold ? RoundToInteger(x) : 1.0;
}

void LimitConsistency::ApplyMinimumPulseRule(CRV6200_Document& document, std::uint8_t module)
{
    const CConfig& config = document.CConfig.at(module);
    const CProcess& process = document.CProcess.at(module);
    for (std::size_t k = 0; k < config.LimitControlMode.size(); ++k) {
        if (config.LimitControlMode[k] != kSpeedMonitor)
            continue;
        // Every limit is checked against the first machine factor, on absolute stored values.
        if (process.LimitPulses[k] < MinimumPulses(process.LimitUpper[k], process.MachineFactor[0]))
            document.LimitRangeError |= static_cast<std::uint16_t>(1u << module);
    }
}

std::optional<LimitConsistency::Failure>
LimitConsistency::ValidateLimitPage(CInputCheck& check, CRV6200_Document& document,
                                    std::uint8_t module, const std::array<LimitTexts, 4>& limits)
{
    using namespace entry_text;
    const CConfig& config = document.CConfig.at(module);
    const CProcess& process = document.CProcess.at(module);
    // A nominal speed of 0 in "%" mode (a damaged file or module) gives no percentages: the
    // page then shows the absolute values, and its bounds must be those of the values shown.
    const double pf = process.PercentFactor[0] != 0.0 ? process.PercentFactor[0] : 1.0;
    const double mf = process.MachineFactor[0];

    for (int k = 0; k < 4; ++k) {
        const LimitTexts& limit = limits[k];
        const bool monitor = k < 3 && config.LimitControlMode[k] == kSpeedMonitor;
        // The bounds are absolute values divided by the percent factor, so they apply in the unit
        // the page shows; a monitor's upper bound is also divided by the machine factor.
        double lowest = -kSetPointBound / pf;
        double highest = kSetPointBound / pf;
        if (monitor) {
            lowest = kMonitorLowest / pf;
            highest = kMonitorHighest / (pf * mf);
        }
        if (!check.CheckRange(limit.upper, UpperSetPoint, lowest, highest))
            return Failure{k, Field::Upper};
        if (!check.CheckRange(limit.lower, LowerSetPoint, lowest, highest))
            return Failure{k, Field::Lower};
        if (!check.CheckLessThan(limit.lower, Limit, limit.upper, LowerSetPoint, UpperSetPoint))
            return Failure{k, Field::Order};
        // The upper text is in page units; multiplying by pf turns it back to absolute before the
        // minimum is worked out. Limit 4 (k = 3) is never a monitor and has no pulse check.
        if (monitor) {
            const std::int32_t fewest = clampToLong(MinimumPulses(TextToDouble(limit.upper) * pf, mf));
            if (!check.CheckRangeInt(limit.pulses, Pulses, fewest, kMaxPulses))
                return Failure{k, Field::Pulses};
        }
    }
    // Reached only when all four limits pass; each failure above returns with the bit unchanged.
    document.LimitRangeError &= static_cast<std::uint16_t>(~(1u << module));
    return std::nullopt;
}

bool LimitConsistency::ReportIfInconsistent(const CRV6200_Document& document, Prompter& prompter,
                                            WindowRef owner, bool afterChange)
{
    if (document.LimitRangeError == 0)
        return false;
    const std::string reason = afterChange ? LoadString(entry_text::BecauseOfChangedParameters) : "";
    prompter.beepAndAsk(owner, BeepKind::Asterisk, BoxIcon::Information,
                        LoadString(kConsistencyCaption), FormatString(kConsistencyText, {reason}));
    return true;
}

} // namespace rv
