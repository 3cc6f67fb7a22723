/*
 * Holds one module's process parameters. The constructor fills in the standard values. Each setter
 * sends its write through the record's binding, so a changed value marks the module's process
 * group. The percent factors are derived from the nominal speeds and the percent flag. Standard
 * values and percent factors are assigned directly, so neither marks anything changed. Each
 * indexed setter reaches its element through std::array::at, so an index past the array's size
 * throws std::out_of_range instead of writing.
 */
#include "core/model/Process.h"

#include "core/access/RVPasswordManager.h"
#include "core/model/Config.h"

namespace rv {

CProcess::CProcess()
{
    // Direct assignment, so constructing a record marks nothing, even on a bound record.
    SetStandardValues();
}

void CProcess::SetStandardValues()
{
    ProcessFlags = 0;
    MinMeasuringTime = 0.01;
    ProcessName = "FactoryP";
    SpeedUnit = {0, 0, 0, 0};
    MachineFactor = {1.0, 1.0, 1.0, 1.0};
    NominalSpeed = {1000.0, 1000.0, 1000.0, 1000.0};
    PulsesPerRotation = {60.0, 60.0, 60.0, 60.0};
    LimitLower = {900.0, 990.0, 600.0, 1200.0};
    LimitUpper = {1000.0, 1100.0, 700.0, 1500.0};
    LimitPulses = {1, 1, 1};
    AnalogStart = {0.0, 0.0, 0.0};
    AnalogFinal = {1000.0, 1000.0, 1000.0};
    SpeedDeviation = 100.0;
    TestUpper = {1000.0, 1001.0, 0.1002};
    TestLower = {900.0, 899.0, 0.0898};
    PasswordCode = CRVPasswordManager::kStandardCodes;
    EnableMask = {255, 255, 143, 1, 0, 0};
    PercentFactor = {1.0, 1.0, 1.0, 1.0};
}

void CProcess::RecomputePercentFactors()
{
    // Example: with the percent flag set and NominalSpeed[0] = 1500, PercentFactor[0] becomes
    // 15.0, so a stored 1200 shows as 80. With the flag clear, every factor is 1.0 and values show
    // as stored. No setter calls this, so it must be run after the flag or a nominal speed
    // changes.
    const bool percent = (ProcessFlags & kInputInPercent) != 0;
    for (std::size_t k = 0; k < PercentFactor.size(); ++k)
        PercentFactor[k] = percent ? NominalSpeed[k] * 0.01 : 1.0;
}

bool CProcess::SetProcessFlags(std::uint8_t value) { return set(ProcessFlags, value); }
bool CProcess::SetMinMeasuringTime(double value) { return set(MinMeasuringTime, value); }
bool CProcess::SetProcessName(std::string_view value) { return set(ProcessName, std::string(value)); }
bool CProcess::SetSpeedUnit(std::size_t i, std::uint8_t value) { return setAt(SpeedUnit, i, value); }
bool CProcess::SetMachineFactor(std::size_t i, double value) { return setAt(MachineFactor, i, value); }
bool CProcess::SetNominalSpeed(std::size_t i, double value) { return setAt(NominalSpeed, i, value); }
bool CProcess::SetPulsesPerRotation(std::size_t i, double value) { return setAt(PulsesPerRotation, i, value); }
bool CProcess::SetLimitLower(std::size_t i, double value) { return setAt(LimitLower, i, value); }
bool CProcess::SetLimitUpper(std::size_t i, double value) { return setAt(LimitUpper, i, value); }
bool CProcess::SetLimitPulses(std::size_t i, std::uint8_t value) { return setAt(LimitPulses, i, value); }
bool CProcess::SetAnalogStart(std::size_t i, double value) { return setAt(AnalogStart, i, value); }
bool CProcess::SetAnalogFinal(std::size_t i, double value) { return setAt(AnalogFinal, i, value); }
bool CProcess::SetSpeedDeviation(double value) { return set(SpeedDeviation, value); }
bool CProcess::SetTestUpper(std::size_t i, double value) { return setAt(TestUpper, i, value); }
bool CProcess::SetTestLower(std::size_t i, double value) { return setAt(TestLower, i, value); }
bool CProcess::SetPasswordCode(std::size_t i, std::uint32_t value) { return setAt(PasswordCode, i, value); }
bool CProcess::SetEnableMask(std::size_t i, std::uint8_t value) { return setAt(EnableMask, i, value); }

} // namespace rv
