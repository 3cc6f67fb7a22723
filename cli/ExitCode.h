#pragma once

#include <string>

namespace rv::cli {

enum ExitCode : int {
    kSuccess = 0,
    kDeviceFailed = 1, // some module was not transferred or did not answer
    kUsageOrFile = 2,
};

// "rv6200-cli: message" on standard error.
void Complain(const std::string& message);

} // namespace rv::cli
