#pragma once

namespace rv::trace_text {

// Meanings of the telegram codes, in the order of the code table of TelegramTrace.cpp.
enum : int {
    FirstMeaning = 7320, // 7320..7363
    StepEcho = 7370,
    StepOk = 7371,
    StepTimeout = 7372,
    StepIncomplete = 7373,
    StepNoEcho = 7374,
    StepBadEcho = 7375,
    StepNak = 7376,
    StepUnintelligible = 7377,
    StepWrongCode = 7378,
    StepBadChecksum = 7379,
    StepBusy = 7380,
    StepModuleError = 7381, // "error %1"
    OutcomeOk = 7382,
    OutcomeFailed = 7383,
    Address = 7384,         // "Address %1"
    Repeated = 7385,        // "repeated %1 times"
    ModuleName = 5104,      // "Module 0" .. "Module 15"
};

} // namespace rv::trace_text
