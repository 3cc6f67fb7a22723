#include "core/model/PercentageRules.h"

#include "core/model/LimitConsistency.h"
#include "core/model/RV6200_Document.h"

#include <cmath>

namespace rv {

namespace {
// ModuleConstruction bit 0: each input has its own machine factor; clear means one for all.
constexpr std::uint8_t kMachineFactorPerInput = 0x01;
constexpr std::uint8_t kPageFlagBits = 0x1F;
} // namespace

std::array<double, 4> PercentageRules::ReferenceFactors(const CProcess& stored, bool percent)
{
    std::array<double, 4> factors{};
    for (std::size_t k = 0; k < factors.size(); ++k)
        factors[k] = percent ? stored.NominalSpeed[k] * kPercent : 1.0;
    return factors;
}

void PercentageRules::RescaleSetValues(CProcess& process, double ratio)
{
    process.SpeedDeviation *= ratio;
    for (double& v : process.AnalogStart)
        v *= ratio;
    for (double& v : process.AnalogFinal)
        v *= ratio;
    for (double& v : process.LimitLower)
        v *= ratio;
    for (double& v : process.LimitUpper)
        v *= ratio;
    for (double& v : process.TestUpper)
        v *= ratio;
    for (double& v : process.TestLower)
        v *= ratio;
}

void PercentageRules::CopyGlobalMachineFactor(CProcess& process)
{
    for (std::size_t k = 1; k < 4; ++k) {
        process.SetMachineFactor(k, process.MachineFactor[0]);
        process.SetPulsesPerRotation(k, process.PulsesPerRotation[0]);
        process.SetNominalSpeed(k, process.NominalSpeed[0]);
        process.SetSpeedUnit(k, process.SpeedUnit[0]);
    }
}

void PercentageRules::StoreSystemSettings(CRV6200_Document& document, std::uint8_t module,
                                          const SystemSettings& page)
{
    CProcess& process = document.CProcess.at(module);
    process.SetProcessFlags(static_cast<std::uint8_t>((process.ProcessFlags & ~kPageFlagBits) |
                                                      (page.processFlags & kPageFlagBits)));
    process.SetProcessName(page.processName);
    process.SetMinMeasuringTime(page.minMeasuringTime);
    process.SetMachineFactor(0, page.machineFactor);
    process.SetPulsesPerRotation(0, page.pulsesPerRotation);
    process.SetSpeedUnit(0, page.speedUnit);
    const bool nominalChanged = !process.SetNominalSpeed(0, page.nominalSpeed);

    if (nominalChanged && (process.ProcessFlags & CProcess::kInputInPercent)) {
        // The old nominal speed is the one the page's percentages were taken against. A zero
        // or broken reference would turn every set value into infinity or NaN: then there
        // are no percentages to keep, and the absolute values stay as they are.
        const double ratio = page.nominalSpeed / (page.referenceFactor / kPercent);
        if (std::isfinite(ratio) && ratio > 0)
            RescaleSetValues(process, ratio);
    }

    if (!(document.CConfig.at(module).ModuleConstruction & kMachineFactorPerInput))
        CopyGlobalMachineFactor(process);

    process.RecomputePercentFactors();
    LimitConsistency::ApplyMinimumPulseRule(document, module);
}

} // namespace rv
