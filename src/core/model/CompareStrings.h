#pragma once

namespace rv::compare_text {

enum : int {
    ConfigurationGroup = 7900,
    ProcessGroup = 7901,
    Installed = 7902,
    Yes = 7903,
    No = 7904,
    Hidden = 7905,

    // Captions of the record fields, by catalogue name (see ParameterComparison.cpp).
    ModuleConstruction = 7910,
    ConfigurationName,
    InstalledModulesCopy, // never compared; the id stays free so the numbering holds
    PermissibleAddressesLow,
    PermissibleAddressesHigh,
    InputCardType,
    ConverterSettings,
    RelayCardType,
    RelayCard2Type,
    SystemDefinitions,
    LimitControlMode,
    LimitInput,
    LimitFunction,
    Limit4Function,
    AnalogControl,
    Switches,
    AnalogTimeConstant,
    LimitModeBits,
    LimitTime,
    RelayControl,
    BinaryInput,
    RotationDirection, // 7931

    ProcessFlags = 7940,
    MinMeasuringTime,
    ProcessName,
    SpeedUnit,
    MachineFactor,
    NominalSpeed,
    PulsesPerRotation,
    LimitLower,
    LimitUpper,
    LimitPulses,
    AnalogStart,
    AnalogFinal,
    SpeedDeviation,
    TestUpper,
    TestLower,
    PasswordCode,
    EnableMask, // 7956

    // The window: status prompts of the two commands (same ids as the commands), then texts.
    CompareWithFilePrompt = 7960,
    CompareWithDevicePrompt = 7961,
    DialogTitle = 7962,
    ModuleColumn = 7963,
    GroupColumn = 7964,
    ParameterColumn = 7965,
    FileColumn = 7966,
    DeviceColumn = 7967,
    TakeFromDevice = 7968,
    TakeFromFile = 7969,
    Close = 7970,
    Identical = 7971,
    DifferencesTable = 7972,
    OpenConfigurationColumn = 7973,
    CompareWithFileTitle = 7974,
    FileFilter = 7975,
    NotAllRead = 7978,
};

} // namespace rv::compare_text
