#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

// What a module reports about itself. Filled directly by the telegram layer; never saved,
// never reset by New, Open or Parameter Initialisation.
struct DeviceInfo {
    std::string MotherboardType = "RVMB7710";
    double SoftwareVersion = 0.0;
    std::uint8_t InputCardCode = 255; // 255: not read yet
    std::uint8_t ConverterCode = 255;
    std::uint8_t RelayModuleCode = 255;
    std::array<std::string, 2> ExtraIdentText{};
    std::uint16_t IdentWord = 0;
    std::uint8_t MaxValueSelection = 0;
    std::uint8_t FunctionSelection = 0;
    std::array<double, 3> MeasuredValue{};
    double FunctionValue = 0.0;
    double MaxValue = 0.0;
    double ThirdValue = 0.0; // third value of measured-data selector 1; kept, not shown
    std::array<double, 3> AnalogOutput{};
    std::array<std::uint8_t, 7> StatusByte{};
    char ParameterMode = 0; // '0' normal, '1' configuration, '2' calibration
    std::array<std::uint8_t, 2> CommandByte{};

    bool operator==(const DeviceInfo&) const = default;
};

} // namespace rv
