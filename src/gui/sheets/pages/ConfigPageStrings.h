#pragma once

namespace rv::config_page_text {

// Texts of the configuration pages that no other area already carries. Labels the print-out,
// the entry checks or the main view share (print_text, entry_text) are used by their ids.
enum : int {
    GlobalFactor = 7700,     // "1 - Global"
    IndividualFactor = 7701, // "4 - Individual"
    Address0 = 7702,         // Address0 + k: "0" ... "15"

    SystemOkGroup = 7720,
    ModulOkGroup = 7721,
    SupplyOkGroup = 7722,
    FaultGroup = 7723,
    MonitorAndGroup = 7724,
    SelectionLabel = 7725,

    None = 7730,
    AbsolutA = 7731, // AbsolutA + k: "AbsolutA", "AbsolutB", "AbsolutC", "FunctionABC", "MaxMem"
    F1 = 7736,       // F1 + k: "F1" ... "F4"
    OffDeviation = 7740,

    Limit1 = 7741, // Limit1 + k: "Limit 1" ... "Limit 4"
    SpeedMonitor = 7745,
    NotUsed = 7746,
    SpeedMonitorInput = 7747,
    ComparatorInput = 7748,

    RelayMotherboardGroup = 7750,
    RelayAuxiliaryGroup = 7751,
    Relay1 = 7752, // Relay1 + k: "Relay 1" ... "Relay 4"

    MeasurementA = 7756, // MeasurementA + k: "Measurement A" ... "Measurement C"
    FunctionOutput = 7759,
    FrequencyOutput = 7760,
    Output1 = 7761, // Output1 + k: "Output 1" ... "Output 3"
};

} // namespace rv::config_page_text
