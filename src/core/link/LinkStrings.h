#pragma once

namespace rv::link_text {

// The link's message boxes: caption with the module's name, then what went wrong.
enum : int {
    ModuleName0 = 5104, // "Module 0" .. "Module 15" follow
    CommErrorCaption = 5168,
    NotResponding = 5169,
    AnswerIncomplete = 5170,
    NoEcho = 5171,
    BadEcho = 5172,
    ModuleGotBadChecksum = 5173,
    PcGotBadChecksum = 5174,
    Unintelligible = 5175,
    WrongCommand = 5176,
    ModuleError = 5177,
};

} // namespace rv::link_text
