#pragma once

namespace rv::app_text {

// Start-up: the interface that cannot be opened, the demo installation that cannot start.
enum : int {
    InterfaceErrorCaption = 7101,
    InterfaceErrorStart = 7102,
    InterfaceErrorPort = 7103,
    InterfaceErrorEnd = 7104,
    DemoFailed = 7115,
};

} // namespace rv::app_text
