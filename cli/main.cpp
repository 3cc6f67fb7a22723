// rv6200-cli: the program's device workflows and configuration files from a terminal.

#include "cli/CliArguments.h"
#include "cli/Commands.h"
#include "cli/DeviceSession.h"
#include "cli/ExitCode.h"
#include "cli/StderrPrompter.h"
#include "cli/StderrTraceTap.h"

#include <cstdio>
#include <exception>
#include <memory>

using namespace rv::cli;

int main(int argc, char** argv)
{
    const ParseResult parsed = ParseArguments(argc, argv);
    // Help goes to standard output and counts as success.
    if (parsed.HelpRequested) {
        std::fputs(kUsage, stdout);
        return kSuccess;
    }
    // A parse error prints the message, a blank line and the usage text on standard error.
    if (!parsed.Arguments) {
        Complain(parsed.Error);
        std::fputs("\n", stderr);
        std::fputs(kUsage, stderr);
        return kUsageOrFile;
    }
    const CliArguments& args = *parsed.Arguments;
    StderrPrompter prompter;
    StderrTraceTap trace; // outlives the session whose link reports to it
    try {
        // These commands work on files or list ports, so they run before any device is opened;
        // diff stays here only when it needs no device.
        if (args.Command == "dump")
            return RunDump(args, prompter);
        if (args.Command == "diff" && !args.NeedsDevice())
            return RunDiff(args, prompter);
        if (args.Command == "ports")
            return RunPorts(args);

        auto session = std::make_unique<DeviceSession>(prompter);
        // A failed open ends the program with the code Open returned.
        if (const int opened = session->Open(args); opened != kSuccess)
            return opened;
        // The tap is attached after Open, so exchanges made while opening are not traced.
        if (args.Trace)
            session->Link.SetTelegramTap(&trace);
        if (args.Command == "diff")
            return RunDeviceDiff(*session, args, prompter);
        if (args.Command == "search")
            return RunSearch(*session, args);
        if (args.Command == "read")
            return RunRead(*session, args, prompter);
        if (args.Command == "write")
            return RunWrite(*session, args, prompter);
        if (args.Command == "info")
            return RunInfo(*session, args);
        if (args.Command == "status")
            return RunStatus(*session, args);
        if (args.Command == "measure")
            return RunMeasure(*session, args);
        // Every command not named above goes to RunCommandByte.
        return RunCommandByte(*session, args, prompter);
    } catch (const std::exception& e) {
        Complain(e.what());
        return kUsageOrFile;
    }
}
