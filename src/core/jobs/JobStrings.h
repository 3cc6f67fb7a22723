/*
 * Fixed ids of entries in the string table; an id here and its table entry must change together.
 */
#pragma once

namespace rv::job_text {

// String-table ids of the device workflows' texts.
enum : int {
    // ModuleName0 + m names module m for m from 0 to 15, so ids 5104 to 5119 belong to this
    // sequence.
    ModuleName0 = 5104, // "Module 0" .. "Module 15" follow
    WritePasswordRequest = 5154,
    ReadConfirmationCaption = 5155,
    WriteConfirmationCaption = 5156,
    ReadConfirmationComment = 5157,
    WriteConfirmationComment = 5158,
    SearchRunning = 5159,
    SearchFoundModules = 5160,
    SearchFoundNothing = 5161,
    ReadingConfiguration = 5162,
    ReadingProcess = 5163,
    WritingConfiguration = 5164,
    WritingProcess = 5165,
    ReadingMeasuredData = 5166,
    ReadingInformation = 5167,
    CommunicationWarning = 5178,
    NothingWritten = 5179,
    ModuleNotWritten = 5180,
    NotAllWritten = 5181,
    ModuleNotRead = 5182,
    NotAllRead = 5183,
    ComparisonProcess = 5184,
    ComparisonConfiguration = 5185,
    ComparisonBoth = 5186,
    ParametersIdentical = 5187,
    SaveBeforeRead = 5188,
    WriteBeforeClose = 5189,
    LimitRangeCaption = 5194,
    LimitRangeError = 5195,
    NotPresent = 8297,
    // ProgramCaption loads AppTitle and uses a fixed name when this string is empty.
    AppTitle = 57344,
    Ready = 57345,
};

} // namespace rv::job_text
