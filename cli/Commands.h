#pragma once

#include "cli/CliArguments.h"

namespace rv::cli {

class DeviceSession;
class StderrPrompter;

// Each returns the exit code.
int RunSearch(DeviceSession& session, const CliArguments& args);
int RunRead(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter);
int RunWrite(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter);
int RunInfo(DeviceSession& session, const CliArguments& args);
int RunStatus(DeviceSession& session, const CliArguments& args);
int RunMeasure(DeviceSession& session, const CliArguments& args);
int RunCommandByte(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter);
int RunDump(const CliArguments& args, StderrPrompter& prompter);
int RunDiff(const CliArguments& args, StderrPrompter& prompter);
// The file against what the modules hold: A is the file, B the modules.
int RunDeviceDiff(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter);
int RunPorts(const CliArguments& args);

} // namespace rv::cli
