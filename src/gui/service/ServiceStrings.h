#pragma once

namespace rv::service_text {

// Texts of the service dialogs. The titles carry the numbers of their dialogs.
enum : int {
    RefFrequencyTitle = 1960,
    ConverterTitle = 10000,
    SerialNumberTitle = 2850,
    ModuleAddressTitle = 9000,

    ReferenceFrequency = 7400,
    Date = 7401,
    WriteCalibrationData = 7402,
    ReadCalibrationData = 7403,
    ModuleType = 7404,
    AnalogOutput1 = 7405, // 7406, 7407 for outputs 2 and 3
    OutputTypeCurrent20mA = 7408,
    OutputTypeCurrent5mA = 7409,
    OutputTypeVoltage10V = 7410,
    ModuleTypeRva7730 = 7411,
    FullScale = 7412,
    MidScale = 7413,
    DmmMeasuredValue = 7414,
    CalibrationValue = 7415,
    MotherboardSerialNumber = 7416,
    ConverterSerialNumber = 7417,
    WriteSerialNumbers = 7418,
    ReadSerialNumbers = 7419,
    AddressZeroForAll = 7420,
    IndividualAddress = 7421,
    // "%1 %2": a control's label qualified by its group or row, for screen readers.
    QualifiedName = 7422,
};

} // namespace rv::service_text
