#pragma once

namespace rv::print_text {

// String-table ids of the parameter print-out. Labels that the entry checks and the main view
// already carry keep those ids, so a label reads the same on the page, in a message and on paper.
enum : int {
    ModuleAddress = 7500, // "Module Address %1"
    SideOf = 7501,        // "Side %1 of %2"
    File = 7502,
    LastChanged = 7503,
    FileNotSaved = 7504,
    PrintingDate = 7505,

    TitleProcessSystem = 7506, // the fourteen section titles follow in print order
    TitleSensorMonitor = 7507,
    TitleProcessAnalog = 7508,
    TitleLimitValues = 7509,
    TitleTestValues = 7510,
    TitleParameterEnable = 7511,
    TitleConfigSystem = 7512,
    TitleSystemDefinitions = 7513,
    TitleConfigAnalog = 7514,
    TitleLimitControl = 7515,
    TitleRelayControl = 7516,
    TitleBinaryInputs = 7517,
    TitleSwitches = 7518,
    TitleInputCard = 7519,

    ParameterEntry = 7520,
    Absolute = 7521,
    InPercentOfNominalSpeed = 7522,
    Unit = 7523,
    Messages = 7524,
    WithoutAcknowledgement = 7525,
    WithAcknowledgement = 7526,
    OutputRange = 7527,
    Test = 7528,
    Hierarchy = 7529,
    Oem = 7530,
    Customer = 7531,
    MicroTerminal = 7532,
    MachineFactorGlobal = 7533,
    MachineFactorIndividual = 7534,
    ModuleConstruction = 7535,
    InputCard = 7536,
    Converter = 7537,
    RelayCard = 7538,
    PermissibleAddresses = 7539,
    SystemOk = 7540,
    ModuleOk = 7541,
    SupplyOk = 7542,
    FaultCondition = 7543,
    TermSystem = 7544,
    TermSupply = 7545,
    TermSupply1 = 7546,
    TermSupply2 = 7547,
    TermSupply1And2 = 7548,
    TermMonitor = 7549,
    TermMonitor1 = 7550,
    TermMonitor2 = 7551,
    TermMonitor1And2 = 7552,
    TermTwoOfThree = 7553,
    JoinAnd = 7554,
    JoinOr = 7555,
    Major = 7556,
    Max = 7557,
    Static = 7558,
    Dynamic = 7559,
    ThreeOfThree = 7560,
    Control = 7561,
    Output = 7562,
    IfDeviation = 7563,
    Range = 7564,
    NotOff = 7565,
    SpeedMonitor = 7566,
    Comparator = 7567,
    Input = 7568,
    Mode = 7569,
    Normal = 7570,
    Inverse = 7571,
    Table = 7572,
    Table0 = 7573,
    Table1 = 7574,
    Led = 7575,
    TimeControl = 7576,
    Used = 7577,
    NotUsed = 7578,
    OneShot = 7579,
    FlipFlop = 7580,
    Edge = 7581,
    Positive = 7582,
    Negative = 7583,
    SpeedInput = 7584, // "F%1"
    Motherboard = 7585,
    AuxiliaryModule = 7586,
    BinaryInput = 7587,
    FrequencyMeasurement = 7588,
    Measurement = 7589, // "Measurement %1"
    FunctionOutput = 7590,
    MaxValueMemory = 7591,
    FrequencyOutput = 7592,
    TriggerLevel = 7593,
    HighLevel = 7594,
    LowLevel = 7595,
    HandEntryBlank = 7596,
    StandardValue = 7597, // "(Standard Value %1 V)"
    ExportPdfPrompt = 7598, // also the command id of "Export PDF..."
    NotWritten = 7599,      // "The print-out could not be written to %1."

    // Texts of other areas that the print-out shares.
    ProgramTitle = 57344,     // "Tachometer RV6200"
    // 20101..20116, the field names of the entry checks, are entry_text's.
    TimeConstant = 20117,
    Time = 20118,
    ConfigurationName = 20119,
    Relay = 7062,
    Function = 7065,
    AnalogOutput = 7069,
    Percent = 7072,
    ComparatorFunction0 = 8089, // "None", "AbsoluteA" .. "MaxMem"
    FunctionOutput0 = 8096,     // "None", "MajorVoteABC" .. "Accel1"

    // Ids the parameter pages share with the print-out.
    SpeedUnit0 = 5200,     // "-", "U/Min", "RPM", "T/Min"
    InputCardType0 = 8176, // "E01", "E02", "E03"
    ConverterType0 = 8180, // "RVA7730"
    OutputType0 = 8184,    // "20mA", "5mA", "10V"
    RelayCardType0 = 8188, // "RVX7720"
    RelaySignal0 = 8128,   // item i >= 1 of a relay's list is 8128 + i
    Off = 8143,            // the relay signal "Off" reads the same as "Off (Deviation)" printed
    OutputRangeLow0 = 8200,  // first range of output type t: 8200 + t
    OutputRangeHigh0 = 8204, // second range: 8204 + t
    RightName0 = 8224,       // "Process 0" .. "Commands"
    BinaryInputCommand0 = 8256,
};

} // namespace rv::print_text
