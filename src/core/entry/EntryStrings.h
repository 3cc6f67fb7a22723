#pragma once

namespace rv::entry_text {

// Messages of the entry checks.
enum : int {
    ExponentRange = 5130,
    MaxDigits = 5131,
    InputErrorCaption = 5133,
    MaxExponentDigits = 5134,
    MaxMantissaDigits = 5135,
    ExponentFirst = 5136,
    ExponentTwice = 5137,
    SignPosition = 5138,
    PointTwice = 5139,
    OneDigitAfterPoint = 5140,
    MaxDigitsAfterPoint = 5141,
    MaxDigitsBeforePoint = 5142,
    IllegalCharacter = 5143,
    ValueRange = 5144,
    TooManyCharacters = 5145,
    MustBeLessThan = 5146,
};

// The nominal-speed hint: 5191 or 5192, followed by 5193, caption 5190.
enum : int {
    HintCaption = 5190,
    HintAbsolute = 5191,
    HintPercent = 5192,
    HintList = 5193,
};

// Field names in the error box's caption and in the order message.
enum : int {
    StartValue = 20101,
    FinalValue = 20102,
    UpperSetPoint = 20103,
    LowerSetPoint = 20104,
    Limit = 20105,
    Pulses = 20106,
    SpeedDeviation = 20107,
    MachineFactor = 20108,
    PulsesPerRev = 20109,
    NominalSpeed = 20110,
    MinMeasuringTime = 20111,
    NumberOfMeasurements = 20112,
    ProcessName = 20113,
    TestValue = 20114,
    UpperTestValue = 20115,
    LowerTestValue = 20116,
    TimeConstant = 20117,
    Time = 20118,
    ConfigurationName = 20119,
};

// %1 of the consistency box after a sheet changed the limit rule's inputs.
enum : int {
    BecauseOfChangedParameters = 20120,
};

} // namespace rv::entry_text
