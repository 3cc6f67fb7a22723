#pragma once

#include <QMetaType>

#include <array>
#include <cstdint>

namespace rv::gui {

// One complete pass of measured data of a module in normal operation, as the form showed it.
// Kept small and flat: a record of a run of days holds a great many of them.
struct MeasuredSample {
    enum Direction : std::uint8_t { NoDirection, Forward, Backward };

    qint64 msecsSinceEpoch = 0;
    std::uint8_t module = 0;
    bool hasFunction = false;  // a function output is selected in the module
    bool hasMaxValue = false;  // a max value memory is selected
    bool hasIoStates = false;  // relays and inputs are known (software version 0.22 on)
    std::uint8_t relays = 0;   // bits 0..6: Relay 1..3, relay card 1..4
    std::uint8_t inputs = 0;   // bits 0..5: binary inputs 1..6
    Direction direction = NoDirection;
    std::array<double, 3> measured{};
    double function = 0.0;
    double maxValue = 0.0;
    std::array<double, 3> analogOutput{};
};

} // namespace rv::gui

Q_DECLARE_METATYPE(rv::gui::MeasuredSample)
