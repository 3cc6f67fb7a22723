#pragma once

#include <string>
#include <vector>

namespace rv::test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    double cpuSeconds = 0; // user + system time the program used
};

// Runs the built rv6200-cli (beside this test executable) and collects what it printed.
// extraEnvironment: "NAME=value" entries that override this process's environment.
CliRun RunCli(const std::vector<std::string>& args,
              const std::vector<std::string>& extraEnvironment = {});

} // namespace rv::test
