/*
 * Holds the link, document, settings and job environment for one command-line run, and runs device
 * jobs synchronously. Each method starts a job on its own thread, joins it, and then reads what
 * the job reported into a local Results. Open chooses the serial device from --device, then
 * --port, then the stored setting. Search probes the addresses, and ModulesToUse falls back to it
 * when no -m list was given.
 */
#include "cli/DeviceSession.h"

#include "cli/ExitCode.h"
#include "core/jobs/TransferJobs.h"
#include "core/link/LinkTiming.h"
#include "core/ui/JobReports.h"

#include <cstdio>

namespace rv::cli {

namespace {

// What the single-module jobs report; read after the job's thread was joined.
struct Results final : SearchReceiver, ModuleReadReceiver, CommandReceiver {
    // Records every probed address in one mask and the addresses that answered in another.
    void moduleSearched(std::uint8_t m, bool answered) override
    {
        probed |= static_cast<std::uint16_t>(1u << m);
        if (answered)
            found |= static_cast<std::uint16_t>(1u << m);
    }
    void searchFinished() override {}
    void moduleReadFinished(bool ok) override { success = ok; }
    void commandExecuted() override {}
    void allCommandsExecuted() override {}

    std::uint16_t probed = 0;
    std::uint16_t found = 0;
    bool success = false;
};

// The same Results object receives search, read and command reports, so any job body can be run
// with these parameters. Every job takes the link's lock.
std::unique_ptr<ModuleJobParams> moduleParams(CCommLink& link, Results& results,
                                              std::uint8_t module)
{
    auto p = std::make_unique<ModuleJobParams>();
    p->SearchTarget = &results;
    p->ReadTarget = &results;
    p->CommandTarget = &results;
    p->ModuleAddress = module;
    p->Lock = &link.LinkLock;
    return p;
}

} // namespace

void Complain(const std::string& message)
{
    std::fprintf(stderr, "rv6200-cli: %s\n", message.c_str());
}

// The link reports to the same prompter and reads the session's settings; the document is attached
// to it before any job runs.
DeviceSession::DeviceSession(StderrPrompter& prompter)
    : Link(&prompter, nullptr, &Settings), Env{Document, Link, Operations, prompter}
{
    Link.AttachDocument(&Document);
}

int DeviceSession::Open(const CliArguments& args)
{
    if (!args.Device.empty()) {
        if (Link.Port().OpenDevice(args.Device, false, link::kDefaultBaud) != 1) {
            Complain("cannot open the serial device " + args.Device);
            return kUsageOrFile;
        }
        return kSuccess;
    }
    int port = args.Port;
    // Without --port, the program's stored CommPort is used. A missing setting reads as 0 and is
    // refused below.
    if (port == 0)
        port = static_cast<int>(Settings.readInt("Settings", "CommPort", 0));
    if (port < 1) {
        Complain("no serial interface: give --device PATH or --port N");
        return kUsageOrFile;
    }
    if (Link.Port().Open(port, false, link::kDefaultBaud) != 1) {
        Complain("cannot open Serial Interface COM" + std::to_string(port) + " (" +
                 Link.Port().ResolvePath(port) + ")");
        return kUsageOrFile;
    }
    // Only a numbered port is marked as in use; a device path is not.
    Link.Port().SetPortInUse(port);
    return kSuccess;
}

DeviceSession::SearchOutcome DeviceSession::Search()
{
    Results results;
    StartModuleJob(SearchInstallationJob, Env, moduleParams(Link, results, 0)).join();
    // The search counts as complete only if all sixteen addresses, mask 0xFFFF, were probed.
    return {results.found, results.probed == 0xFFFF};
}

// An explicit -m list is used without searching. If nothing answers, the complaint is printed and
// 0 is returned, so the caller must handle an empty mask.
std::uint16_t DeviceSession::ModulesToUse(const CliArguments& args)
{
    if (args.Modules)
        return *args.Modules;
    const SearchOutcome found = Search();
    if (found.Answered == 0)
        Complain("no module answered on the line");
    return found.Answered;
}

bool DeviceSession::RunModuleRead(ModuleJobBody body, std::uint8_t module)
{
    Results results;
    StartModuleJob(body, Env, moduleParams(Link, results, module)).join();
    // The result stays false if the job never reports a finished read.
    return results.success;
}

void DeviceSession::RunCommand(std::uint8_t module)
{
    Results results;
    StartModuleJob(ExecuteCommandJob, Env, moduleParams(Link, results, module)).join();
}

std::uint16_t DeviceSession::RunTransfer(bool write, const TransferChoice& choice)
{
    auto p = std::make_unique<TransferJobParams>();
    p->WithConfiguration = choice.WithConfiguration;
    p->WithProcess = choice.WithProcess;
    p->ModuleMask = choice.ModuleMask;
    p->Lock = &Link.LinkLock;
    std::uint16_t done = 0;
    // done is captured by reference, which holds because join() returns before done is read. The
    // parameters are moved into the job, and the result is the mask of modules transferred.
    JobThread::Start(JobPriority::TimeCritical, [&, write, params = std::move(p)]() mutable {
        done = write ? WriteParametersJob(Env, std::move(params))
                     : ReadParametersJob(Env, std::move(params));
    }).join();
    return done;
}

} // namespace rv::cli
