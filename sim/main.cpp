// rv6200-sim: plays RV6200 Compact Modules on a pseudo-terminal until it is told to stop.

#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Printed to stdout for --help and to stderr after every argument error.
const char kUsage[] =
    "Usage: rv6200-sim --modules LIST [--baud RATE] [--device PATH]\n"
    "\n"
    "Plays RV6200 Compact Modules on one serial line: echoes every byte the PC sends and\n"
    "answers the telegrams addressed to the modules of LIST.\n"
    "\n"
    "  --modules LIST   modules as address@version, comma-separated, e.g. 0@0.22,3@0.18,5@0.16\n"
    "                   (addresses 0 to 15, each once)\n"
    "  --baud RATE      pace echo and answers at RATE baud (10 bits a byte); default: no pacing\n"
    "  --device PATH    serve on this serial device instead of a new pseudo-terminal\n"
    "  --help           show this text\n"
    "\n"
    "The first line of output is the device path for the PC program. Stop with Ctrl+C.\n";

// Exit status 2 marks a bad command line, as opposed to a failure at run time.
int usageError(const std::string& message)
{
    std::fprintf(stderr, "rv6200-sim: %s\n\n%s", message.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    rvsim::SimulatorOptions options;
    bool haveModules = false;
    // Each option takes the next argument as its value, and a repeated option overrides the
    // earlier one. --help stops at once with status 0 if no earlier argument has failed.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg != "--modules" && arg != "--baud" && arg != "--device")
            return usageError("unknown argument \"" + arg + "\"");
        // An option given as the last argument has no value and is refused.
        if (i + 1 >= argc)
            return usageError(arg + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--modules") {
            const auto modules = rvsim::ParseModuleList(value);
            if (!modules)
                return usageError("bad module list \"" + value + "\"");
            options.modules = *modules;
            haveModules = true;
        } else if (arg == "--baud") {
            char* end = nullptr;
            const long baud = std::strtol(value.c_str(), &end, 10);
            // The end check refuses partial numbers: "9600" passes, but "96x", "" and "0" fail.
            if (value.empty() || *end != '\0' || baud < 1 || baud > 115200)
                return usageError("bad baud rate \"" + value + "\"");
            options.baud = static_cast<int>(baud);
        } else {
            if (value.empty())
                return usageError("empty device path");
            options.devicePath = value;
        }
    }
    // Baud and device may be left out and keep their SimulatorOptions defaults; the module list
    // may not.
    if (!haveModules)
        return usageError("--modules is required");

    // Block the stop signals before the serving thread exists, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // The mask is set on the main thread before any other thread starts, and threads created
    // afterwards inherit it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    rvsim::Simulator simulator(options);
    if (!simulator.start()) {
        std::fprintf(stderr, "rv6200-sim: %s\n", simulator.errorText().c_str());
        // A device that cannot be opened is a bad argument; a missing pseudo-terminal is not.
        return options.devicePath.empty() ? 1 : 2;
    }
    // The device path is written and flushed first, so a program reading stdout can take it from
    // the first line.
    std::printf("%s\n", simulator.devicePath().c_str());
    std::fflush(stdout);
    // One line per module, in the order of the list.
    for (const rvsim::ModuleSetup& setup : options.modules)
        std::printf("module %d: software version %.2f, %s\n", setup.address,
                    simulator.module(setup.address)->version(),
                    simulator.module(setup.address)->data().ident.motherboardType.c_str());
    if (options.baud > 0)
        std::printf("line paced at %d baud\n", options.baud);
    std::fflush(stdout);

    int signal = 0;
    // The main thread sleeps here until SIGINT or SIGTERM, then stops the simulator and exits with
    // status 0.
    sigwait(&stopSignals, &signal);
    simulator.stop();
    return 0;
}
