#pragma once

#include <cstdint>
#include <memory>

namespace rv::gui {
class CRV62PropertyPage;
struct SheetContext;
} // namespace rv::gui

namespace rv::gui::pages {

// The process System Settings page: entry mode, nominal speed, unit, machine factor, measuring
// and the process name. Its fields change what the other process pages show.
std::unique_ptr<CRV62PropertyPage> MakeSystemSettingsPage(SheetContext& context, std::uint8_t module);

enum SystemSettingsControl : int {
    ParameterInputRadio = 2201, // "Absolute" 2201, "%" 2202
    EntryModeRadio = 2203,      // "Machine Factor" 2203, "Pulses per Rotation" 2204
    AcknowledgementRadio = 2205,
    ProcessNameEdit = 2207,
    MinMeasuringTimeEdit = 2208,
    NumberOfMeasurementsEdit = 2209,
    MachineFactorEdit = 2304,
    SpeedUnitCombo = 2308,
    PulsesPerRotationEdit = 2312,
    NominalSpeedEdit = 2316,
};

} // namespace rv::gui::pages
