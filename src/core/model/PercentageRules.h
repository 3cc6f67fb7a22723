#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

class CProcess;
class CRV6200_Document;

// Speed-like process values are always stored absolute. In "%" entry mode the pages show
// them relative to the nominal speed of input 1 (PercentFactor[0] = NominalSpeed[0] x 0.01)
// and multiply what is typed back by the same factor.
class PercentageRules {
public:
    static constexpr double kPercent = 0.01;

    static double Shown(double stored, double percentFactor) { return stored / percentFactor; }
    static double Stored(double entered, double percentFactor) { return entered * percentFactor; }

    // The System Settings page's own reference factors after a switch of the entry mode:
    // 1.0 each for "Absolute", the stored nominal speeds x 0.01 for "%".
    static std::array<double, 4> ReferenceFactors(const CProcess& stored, bool percent);

    // What the System Settings page stores, as typed (these fields are never scaled).
    struct SystemSettings {
        std::uint8_t processFlags = 0;  // bits 0-4; the record keeps its bits 5-7
        std::string processName;
        double minMeasuringTime = 0.0;
        double machineFactor = 1.0;
        double pulsesPerRotation = 60.0;
        std::uint8_t speedUnit = 0;
        double nominalSpeed = 1000.0;
        double referenceFactor = 1.0;  // the page's reference factor of input 1
    };

    // Stores the page into the module's records, in the order the module's values depend on
    // each other: flags and values through the setters; on a new nominal speed in "%" mode
    // every absolute set value rescaled so that its percentage stays; a global machine factor
    // copied to inputs 2-4; percent factors recomputed; the minimum-pulse rule run.
    static void StoreSystemSettings(CRV6200_Document& document, std::uint8_t module,
                                    const SystemSettings& page);

    // Multiplies every speed-like set value of the record by `ratio`, without change marking.
    static void RescaleSetValues(CProcess& process, double ratio);

    // Inputs 2-4 take machine factor, pulses per rotation, nominal speed and unit of input 1.
    static void CopyGlobalMachineFactor(CProcess& process);
};

} // namespace rv
