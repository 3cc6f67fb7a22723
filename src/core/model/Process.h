#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/RecordBinding.h"

namespace rv {

// Process Parameters of one Compact Module.
//
// Public fields, setters for every write, direct assignment only for file loading, the
// standard-value reset and the nominal-speed rescaling: the same rules as CConfig.
// Speed-like values are stored absolute; PercentFactor converts for display.
class CProcess {
public:
    // ProcessFlags bit 0: values are entered in % of nominal speed.
    static constexpr std::uint8_t kInputInPercent = 0x01;

    CProcess();

    // Everything except ModuleAddress.
    void SetStandardValues();
    // PercentFactor from NominalSpeed and the percent flag; derived, never tracked.
    void RecomputePercentFactors();

    bool SetProcessFlags(std::uint8_t value);
    bool SetMinMeasuringTime(double value);
    bool SetProcessName(std::string_view value);
    bool SetSpeedUnit(std::size_t index, std::uint8_t value);
    bool SetMachineFactor(std::size_t index, double value);
    bool SetNominalSpeed(std::size_t index, double value);
    bool SetPulsesPerRotation(std::size_t index, double value);
    bool SetLimitLower(std::size_t index, double value);
    bool SetLimitUpper(std::size_t index, double value);
    bool SetLimitPulses(std::size_t index, std::uint8_t value);
    bool SetAnalogStart(std::size_t index, double value);
    bool SetAnalogFinal(std::size_t index, double value);
    bool SetSpeedDeviation(double value);
    bool SetTestUpper(std::size_t index, double value);
    bool SetTestLower(std::size_t index, double value);
    bool SetPasswordCode(std::size_t index, std::uint32_t value);
    bool SetEnableMask(std::size_t index, std::uint8_t value);

    void BindChangeTracking(ChangeTracking* tracking) { m_binding.Bind(tracking, kProcessGroup); }

    bool operator==(const CProcess&) const = default;

    std::uint8_t ProcessFlags = 0;
    double MinMeasuringTime = 0.0;
    std::string ProcessName;
    std::array<std::uint8_t, 4> SpeedUnit{};
    std::array<double, 4> MachineFactor{};
    std::array<double, 4> NominalSpeed{};
    std::array<double, 4> PulsesPerRotation{};
    std::array<double, 4> LimitLower{};
    std::array<double, 4> LimitUpper{};
    std::array<std::uint8_t, 3> LimitPulses{};
    std::array<double, 3> AnalogStart{};
    std::array<double, 3> AnalogFinal{};
    double SpeedDeviation = 0.0;
    std::array<double, 3> TestUpper{};
    std::array<double, 3> TestLower{};
    std::array<std::uint32_t, 4> PasswordCode{};
    std::array<std::uint8_t, 6> EnableMask{};
    std::array<double, 4> PercentFactor{};
    std::uint8_t ModuleAddress = 0;

private:
    template <class T, class U>
    bool set(T& field, const U& value) { return m_binding.SetIfChanged(field, value, ModuleAddress); }
    template <class A, class U>
    bool setAt(A& array, std::size_t index, const U& value) { return set(array.at(index), value); }

    RecordBinding m_binding;
};

} // namespace rv
