#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

// Calibration data and serial numbers of one module; never saved in the file.
struct CalibrationData {
    CalibrationData() { SetStandardValues(); }

    // Everything except CalibrationAccessCode.
    void SetStandardValues();

    std::string CalibrationAccessCode = "392806";
    std::array<std::uint32_t, 3> CalibrationWord{};
    std::uint8_t CalibrationSelector = 0;
    std::array<double, 13> CalibrationValue{};
    std::array<std::uint32_t, 2> CalibrationDate{}; // DDMMYYYY as a decimal number
    std::array<std::uint32_t, 2> SerialNumber{};

    bool operator==(const CalibrationData&) const = default;
};

} // namespace rv
