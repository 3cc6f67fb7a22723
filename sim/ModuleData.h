#pragma once

// Everything one simulated Compact Module knows, as the wire sees it: the fields of every
// telegram, in the module's own precision (scaled bytes stay bytes, exponent values doubles,
// texts without their padding). Defaults are the factory values a new module leaves the
// plant with, the same standard values the PC program uses.

#include <array>
#include <cstdint>
#include <string>

namespace rvsim {

// Status numbers this module firmware reports (1..240 are the module's own choice).
enum ModuleStatus : int {
    StatusDone = 0x00,
    StatusWrongMode = 0x10,      // a write or calibration telegram outside its operating mode
    StatusWrongAccessCode = 0x11,// mode request with an access code that does not fit
    StatusNotSupported = 0x12,   // selector or telegram this software version does not know
    StatusBadPayload = 0x13,     // payload of the wrong length or with characters out of range
    StatusBusy = 0xFF,           // payload: milliseconds to wait for the real answer
};

struct Identification {
    std::string motherboardType = "RVMB7710";
    std::uint8_t inputCardCode = 0;    // bits 0-1: E01
    std::uint8_t converterCode = 0;    // RVA7730, all outputs 20 mA
    std::uint8_t relayModuleCode = 0;  // RVX7720
    std::array<std::string, 2> extraIdentText{"", ""};
    std::uint16_t identWord = 0x6200;
};

struct ConfigFields {
    std::uint8_t moduleConstruction = 0;
    std::string configurationName = "FactoryC";
    std::uint16_t installedModulesCopy = 0;        // from 0.18 on
    std::uint8_t permissibleAddressesLow = 255;    // from 0.18 on
    std::uint8_t permissibleAddressesHigh = 255;   // from 0.18 on
    std::uint8_t inputCardType = 0;                // one hex digit below 0.17
    std::uint8_t converterSettings = 0;            // one hex digit below 0.17
    std::uint8_t relayCardType = 0;                // one hex digit
    std::uint8_t relayCard2Type = 0;               // one hex digit
    std::array<std::uint8_t, 4> systemDefinitions{110, 28, 255, 14};
    // The limit control block travels as 21 single hex digits.
    std::array<std::uint8_t, 3> limitControlMode{1, 1, 1};
    std::array<std::uint8_t, 3> limitInput{1, 1, 1};
    std::array<std::uint8_t, 3> limitFunction{1, 1, 1};
    std::uint8_t limit4Function = 1;
    std::array<std::uint8_t, 3> analogControl{4, 4, 4};
    // [3] is the function output selection, [4] the max value memory selection.
    std::array<std::uint8_t, 8> switches{1, 2, 3, 1, 1, 1, 1, 1};
    std::array<std::uint8_t, 3> analogTimeConstant{0, 0, 0};  // wire bytes, 0.1 s each
    std::array<std::uint8_t, 4> limitModeBits{16, 16, 16, 16};
    std::array<std::uint8_t, 4> limitTime{10, 10, 10, 10};
    std::array<std::uint8_t, 7> relayControl{1, 2, 3, 0, 0, 0, 0};
    std::array<std::uint8_t, 6> binaryInput{0, 0, 0, 0, 0, 0};
    std::array<std::uint8_t, 3> rotationDirection{0, 0, 0};

    bool operator==(const ConfigFields&) const = default;
};

struct ProcessFields {
    // Below 0.17 bits 5-7 (analog output ranges) live only in their own telegram pair.
    std::uint8_t processFlags = 0;
    std::uint8_t minMeasuringTime = 1;  // wire byte, 0.01 s each; from 0.17 on
    std::string processName = "FactoryP";
    std::array<std::uint8_t, 4> speedUnit{0, 0, 0, 0};
    std::array<double, 4> machineFactor{1.0, 1.0, 1.0, 1.0};
    std::array<double, 4> pulsesPerRotation{60.0, 60.0, 60.0, 60.0};
    std::array<double, 4> nominalSpeed{1000.0, 1000.0, 1000.0, 1000.0};
    std::array<std::uint8_t, 3> limitPulses{1, 1, 1};
    std::array<double, 4> limitLower{900.0, 990.0, 600.0, 1200.0};
    std::array<double, 4> limitUpper{1000.0, 1100.0, 700.0, 1500.0};
    std::array<double, 3> analogStart{0.0, 0.0, 0.0};
    std::array<double, 3> analogFinal{1000.0, 1000.0, 1000.0};
    double speedDeviation = 100.0;
    std::array<double, 3> testLower{900.0, 899.0, 0.0898};
    std::array<double, 3> testUpper{1000.0, 1001.0, 0.1002};
    // Index = access level; the wire carries levels 1..3 (from 0.18 on).
    std::array<std::uint32_t, 4> passwordCode{778783769u, 1511249890u, 1812959908u, 243649u};
    // Index = access level; the wire carries levels 2..4 (from 0.18 on).
    std::array<std::uint8_t, 6> enableMask{255, 255, 143, 1, 0, 0};

    bool operator==(const ProcessFields&) const = default;
};

struct CalibrationFields {
    std::array<std::uint16_t, 3> calibrationWord{0, 0, 0};
    std::uint8_t calibrationSelector = 0;
    std::array<double, 13> calibrationValue{2.5e6, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1,
                                            0.55, 0.55, 0.55, 0.55, 0.55, 0.55};
    std::array<std::uint32_t, 2> calibrationDate{5122006u, 5122006u};  // DDMMYYYY
    std::array<std::uint32_t, 2> serialNumber{9608101u, 9608201u};

    bool operator==(const CalibrationFields&) const = default;
};

// The machine the module watches. With `moving` the speeds wander around `speed` (a slow
// sine of `ripple` relative amplitude), and the relay and direction bits of the status bytes
// follow the limits; without it every value stays exactly where a test put it.
struct LiveState {
    bool moving = true;
    std::array<double, 3> speed{950.0, 960.0, 955.0};
    double ripple = 0.05;
    double periodSeconds = 20.0;
};

struct ModuleData {
    int address = 0;
    double version = 0.22;
    char mode = '0';  // as the mode read reports it right now
    std::string configAccessCode = "730514";
    std::string calibrationAccessCode = "392806";
    int modeSwitchMs = 20;  // time a mode request takes before the mode read shows it
    Identification ident;
    ConfigFields config;
    ProcessFields process;
    CalibrationFields calibration;
    std::array<std::uint8_t, 7> status{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    std::array<std::uint8_t, 2> command{0, 0};
    LiveState live;
};

// What survives a power cycle: the groups the store telegram writes.
struct StoredGroups {
    ConfigFields config;
    ProcessFields process;
    CalibrationFields calibration;
};

} // namespace rvsim
