#pragma once

namespace rv::sheet_text {

// Tab captions: ModuleTab0 + module address.
enum : int { ModuleTab0 = 5104 };

// Relabelled Apply buttons of the status and command sheets.
enum : int {
    Execute = 5197,
    Update = 5198,
};

// Speed unit texts: SpeedUnit0 + the unit's index.
enum : int { SpeedUnit0 = 5200 };

// Captions of the device sheets.
enum : int {
    CommandsCaption = 8037,
    AboutCaption = 8159,
    StatusCaption = 8160,
};

// Captions of the parameter sheets.
enum : int {
    ConfigSystemSettingsCaption = 7200,
    ConfigSystemDefinitionsCaption = 7201,
    ConfigAnalogOutputsCaption = 7202,
    ConfigLimitControlCaption = 7203,
    ConfigLimitTimeControlCaption = 7204,
    ConfigRelayCaption = 7205,
    ConfigBinaryInputsCaption = 7206,
    ConfigDirectionCaption = 7207,
    ConfigSwitchesCaption = 7208,
    ProcessSystemSettingsCaption = 7209,
    ProcessLimitValuesCaption = 7210,
    ProcessAnalogOutputsCaption = 7211,
    ProcessSensorMonitorCaption = 7212,
    ProcessTestValuesCaption = 7213,
    ProcessParameterEnableCaption = 7214,
};

// The device information page.
enum : int {
    MotherboardGroup = 7220,
    ConverterGroup = 7221,
    RelayModuleGroup = 7222,
    TypeLabel = 7223,
    VersionLabel = 7224,
    InputCardLabel = 7225,
    SerialNumberLabel = 7226,
    CalibrationDateLabel = 7227,
    Channel1Label = 7228, // Channel1Label + k, k = 0..2
};

// The status and command pages.
enum : int {
    StatusByteGroup = 7232,
    StatusByte1Label = 7233, // StatusByte1Label + k, k = 0..6
    CommandByte1Group = 7240,
    CommandByte2Group = 7241,
    CommandBit0 = 7242,      // CommandBit0 + k: the eight commands of byte 1
    Bit0Label = 7250,        // Bit0Label + k: "Bit 0" ... "Bit 7" of byte 2
};

// The Direction, Binary Inputs and Sensor Monitor pages.
enum : int {
    StandardDirection = 7260,
    OnCmdSetDirection = 7261,
    OnPowerOnSetDirection = 7262,
    DirectionNone = 7263, // DirectionNone + k: "none", "FW", "BW"
    BinaryInput1 = 7266,  // BinaryInput1 + k, k = 0..5
    BinaryFunction0 = 7272, // BinaryFunction0 + k, k = 0..8
    SpeedDeviationLabel = 7281,
    PercentUnit = 7282,
};

// The process parameter pages.
enum : int {
    Limit1Group = 7800,      // Limit1Group + k, k = 0..3
    UpperLabel = 7804,
    LowerLabel = 7805,
    PulsesLabel = 7806,
    AnalogOutput1Group = 7807, // AnalogOutput1Group + k, k = 0..2
    StartValueLabel = 7810,
    FinalValueLabel = 7811,
    OutputRangeLabel = 7812,
    TestValue1Group = 7813,  // TestValue1Group + k, k = 0..2
    ParameterInputLabel = 7816,
    AbsoluteItem = 7817,
    NominalSpeedLabel = 7818,
    UnitLabel = 7819,
    UnitNone = 7820,
    EntryModeLabel = 7821,
    MachineFactorItem = 7822,
    PulsesPerRotationItem = 7823,
    MachineFactorLabel = 7824,
    PulsesPerRotationLabel = 7825,
    MinMeasuringTimeLabel = 7826,
    NumberOfMeasurementsLabel = 7827,
    AcknowledgementLabel = 7828,
    WithoutAckItem = 7829,
    WithAckItem = 7830,
    ProcessNameLabel = 7831,
};

// The caption over a limit's set points and their unit.
enum : int { SetPointLabel = 8300 };

// Output range captions: first radio OutputRangeFirst + type, second OutputRangeSecond + type.
enum : int { OutputRangeFirst = 8200, OutputRangeSecond = 8204 };

// The Parameter Enable page: the rights boxes of the OEM and Customer columns
// (RightLabel0 + bit), of the MicroTerminal column (MicroTerminalRight0 + bit), the columns.
enum : int {
    RightLabel0 = 7840,
    MicroTerminalRight0 = 7848,
    OemColumn = 7856,
    CustomerColumn = 7857,
    MicroTerminalColumn = 7858,
};

} // namespace rv::sheet_text
