#pragma once

#include "cli/CliArguments.h"
#include "cli/IniSettings.h"
#include "cli/StderrPrompter.h"
#include "core/jobs/JobEnvironment.h"
#include "core/jobs/LinkOperations.h"
#include "core/jobs/ModuleJobs.h"
#include "core/jobs/TransferCommands.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"

#include <cstdint>

namespace rv::cli {

// One open line to the installation with the document the telegrams fill, and the jobs run
// to their end one after the other: the command line has nothing else to do meanwhile.
class DeviceSession {
public:
    explicit DeviceSession(StderrPrompter& prompter);

    // Exit code: success, or a usage or file error already explained on stderr.
    int Open(const CliArguments& args);

    struct SearchOutcome {
        std::uint16_t Answered = 0;
        bool Completed = true; // false: the line gave no echo, the search stopped
    };
    SearchOutcome Search();
    // The modules of -m, else those a search finds; 0 (explained) when there are none.
    std::uint16_t ModulesToUse(const CliArguments& args);

    bool RunModuleRead(ModuleJobBody body, std::uint8_t module);
    void RunCommand(std::uint8_t module);
    // The modules transferred completely.
    std::uint16_t RunTransfer(bool write, const TransferChoice& choice);

    CRV6200_Document Document;
    IniSettings Settings;
    CCommLink Link;
    LinkOperations Operations{Link};
    JobEnvironment Env;
};

} // namespace rv::cli
