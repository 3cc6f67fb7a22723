/*
 * Fills a configuration record with factory values and offers one setter per field. Each setter
 * forwards to set or setAt, which pass the field, the new value and the record's ModuleAddress on
 * to the RecordBinding.
 */
#include "core/model/Config.h"

namespace rv {

CConfig::CConfig()
{
    SetStandardValues();
}

// Assigns the fields directly instead of through the setters, so a reset marks nothing as changed.
// InstalledRank, ConfigAccessCode and ModuleAddress keep their values.
void CConfig::SetStandardValues()
{
    ModuleConstruction = 0;
    ConfigurationName = "FactoryC";
    InstalledModulesCopy = 0;
    // 255 in both bytes is also what readConfig stores for files older than 0.06.
    PermissibleAddressesLow = 255;
    PermissibleAddressesHigh = 255;
    InputCardType = 0;
    ConverterSettings = 0;
    RelayCardType = 0;
    RelayCard2Type = 0;
    SystemDefinitions = {110, 28, 255, 14};
    LimitControlMode = {1, 1, 1};
    LimitInput = {1, 1, 1};
    LimitFunction = {1, 1, 1};
    Limit4Function = 1;
    AnalogControl = {4, 4, 4};
    Switches = {1, 2, 3, 1, 1, 1, 1, 1};
    AnalogTimeConstant = {0.0, 0.0, 0.0};
    LimitModeBits = {16, 16, 16, 16};
    LimitTime = {10, 10, 10, 10};
    RelayControl = {1, 2, 3, 0, 0, 0, 0};
    // Value-initialised, so all six BinaryInput entries and all three RotationDirection entries
    // become 0.
    BinaryInput = {};
    RotationDirection = {};
}

bool CConfig::SetModuleConstruction(std::uint8_t value) { return set(ModuleConstruction, value); }
// The view becomes a std::string first, so the binding compares and stores a value of the field's
// own type.
bool CConfig::SetConfigurationName(std::string_view value)
{
    return set(ConfigurationName, std::string(value));
}
bool CConfig::SetInstalledModulesCopy(std::uint16_t value) { return set(InstalledModulesCopy, value); }
bool CConfig::SetPermissibleAddressesLow(std::uint8_t value) { return set(PermissibleAddressesLow, value); }
bool CConfig::SetPermissibleAddressesHigh(std::uint8_t value) { return set(PermissibleAddressesHigh, value); }
bool CConfig::SetInputCardType(std::uint8_t value) { return set(InputCardType, value); }
bool CConfig::SetConverterSettings(std::uint8_t value) { return set(ConverterSettings, value); }
bool CConfig::SetRelayCardType(std::uint8_t value) { return set(RelayCardType, value); }
bool CConfig::SetRelayCard2Type(std::uint8_t value) { return set(RelayCard2Type, value); }
// Every index setter goes through setAt, whose array.at throws std::out_of_range for an index at
// or past the array size before anything is compared or marked. For example, SetSwitches accepts
// 0-7 and SetRelayControl accepts 0-6.
bool CConfig::SetSystemDefinitions(std::size_t i, std::uint8_t value) { return setAt(SystemDefinitions, i, value); }
bool CConfig::SetLimitControlMode(std::size_t i, std::uint8_t value) { return setAt(LimitControlMode, i, value); }
bool CConfig::SetLimitInput(std::size_t i, std::uint8_t value) { return setAt(LimitInput, i, value); }
bool CConfig::SetLimitFunction(std::size_t i, std::uint8_t value) { return setAt(LimitFunction, i, value); }
bool CConfig::SetLimit4Function(std::uint8_t value) { return set(Limit4Function, value); }
bool CConfig::SetAnalogControl(std::size_t i, std::uint8_t value) { return setAt(AnalogControl, i, value); }
bool CConfig::SetSwitches(std::size_t i, std::uint8_t value) { return setAt(Switches, i, value); }
bool CConfig::SetAnalogTimeConstant(std::size_t i, double value) { return setAt(AnalogTimeConstant, i, value); }
bool CConfig::SetLimitModeBits(std::size_t i, std::uint8_t value) { return setAt(LimitModeBits, i, value); }
bool CConfig::SetLimitTime(std::size_t i, std::uint8_t value) { return setAt(LimitTime, i, value); }
bool CConfig::SetRelayControl(std::size_t i, std::uint8_t value) { return setAt(RelayControl, i, value); }
bool CConfig::SetBinaryInput(std::size_t i, std::uint8_t value) { return setAt(BinaryInput, i, value); }
bool CConfig::SetRotationDirection(std::size_t i, std::uint8_t value) { return setAt(RotationDirection, i, value); }

} // namespace rv
