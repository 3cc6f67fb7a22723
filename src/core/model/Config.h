#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/RecordBinding.h"

namespace rv {

// Configuration Parameters of one Compact Module.
//
// The fields are public so that the telegram code, the file code and the pages can read them
// directly. Writes go through the setters, which keep the change masks right; only file
// loading, the standard-value reset and the nominal-speed rescaling may assign fields
// directly, because those deliberately do not count as user changes.
class CConfig {
public:
    CConfig();

    // Everything except InstalledRank, ConfigAccessCode and ModuleAddress.
    void SetStandardValues();

    // Setters: store only a different value, mark the module changed, return whether the
    // value was unchanged. Array setters throw std::out_of_range for a bad index.
    bool SetModuleConstruction(std::uint8_t value);
    bool SetConfigurationName(std::string_view value);
    bool SetInstalledModulesCopy(std::uint16_t value);
    bool SetPermissibleAddressesLow(std::uint8_t value);
    bool SetPermissibleAddressesHigh(std::uint8_t value);
    bool SetInputCardType(std::uint8_t value);
    bool SetConverterSettings(std::uint8_t value);
    bool SetRelayCardType(std::uint8_t value);
    bool SetRelayCard2Type(std::uint8_t value);
    bool SetSystemDefinitions(std::size_t index, std::uint8_t value);
    bool SetLimitControlMode(std::size_t index, std::uint8_t value);
    bool SetLimitInput(std::size_t index, std::uint8_t value);
    bool SetLimitFunction(std::size_t index, std::uint8_t value);
    bool SetLimit4Function(std::uint8_t value);
    bool SetAnalogControl(std::size_t index, std::uint8_t value);
    bool SetSwitches(std::size_t index, std::uint8_t value);
    bool SetAnalogTimeConstant(std::size_t index, double value);
    bool SetLimitModeBits(std::size_t index, std::uint8_t value);
    bool SetLimitTime(std::size_t index, std::uint8_t value);
    bool SetRelayControl(std::size_t index, std::uint8_t value);
    bool SetBinaryInput(std::size_t index, std::uint8_t value);
    bool SetRotationDirection(std::size_t index, std::uint8_t value);

    // The document binds its own records to its change masks; see RecordBinding.
    void BindChangeTracking(ChangeTracking* tracking) { m_binding.Bind(tracking, kConfigGroup); }

    bool operator==(const CConfig&) const = default;

    std::uint8_t InstalledRank = 0;
    std::string ConfigAccessCode = "730514";
    std::uint8_t ModuleConstruction = 0;
    std::string ConfigurationName;
    std::uint16_t InstalledModulesCopy = 0;
    std::uint8_t PermissibleAddressesLow = 0;
    std::uint8_t PermissibleAddressesHigh = 0;
    std::uint8_t InputCardType = 0;
    std::uint8_t ConverterSettings = 0;
    std::uint8_t RelayCardType = 0;
    std::uint8_t RelayCard2Type = 0;
    std::array<std::uint8_t, 4> SystemDefinitions{};
    std::array<std::uint8_t, 3> LimitControlMode{};
    std::array<std::uint8_t, 3> LimitInput{};
    std::array<std::uint8_t, 3> LimitFunction{};
    std::uint8_t Limit4Function = 0;
    std::array<std::uint8_t, 3> AnalogControl{};
    std::array<std::uint8_t, 8> Switches{};
    std::array<double, 3> AnalogTimeConstant{};
    std::array<std::uint8_t, 4> LimitModeBits{};
    std::array<std::uint8_t, 4> LimitTime{};
    std::array<std::uint8_t, 7> RelayControl{};
    std::array<std::uint8_t, 6> BinaryInput{};
    std::array<std::uint8_t, 3> RotationDirection{};
    std::uint8_t ModuleAddress = 0;

private:
    template <class T, class U>
    bool set(T& field, const U& value) { return m_binding.SetIfChanged(field, value, ModuleAddress); }
    template <class A, class U>
    bool setAt(A& array, std::size_t index, const U& value) { return set(array.at(index), value); }

    RecordBinding m_binding;
};

} // namespace rv
