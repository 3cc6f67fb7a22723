/*
 * Runs the module jobs on worker threads: the installation search, the single reads behind the
 * information, status and command sheets, and commands to one module or to every installed module.
 * Each job copies its heap parameter block, frees it, takes the link lock, points the link's
 * message boxes at the job's window, runs its telegrams and then tells its receiver, if there is
 * one. StartModuleJob runs a chosen body on a normal-priority JobThread.
 */
#include "core/jobs/ModuleJobs.h"

#include "core/jobs/DeviceOperations.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/JobReports.h"

namespace rv {

namespace {

using SingleRead = bool (*)(DeviceOperations&, std::uint8_t);

// Shared body of the single-read jobs; the guard lives to the end of the function, so the receiver
// is told while the lock is still held.
void runSingleRead(const JobEnvironment& env, std::unique_ptr<ModuleJobParams> params,
                   SingleRead read)
{
    const ModuleJobParams p = *params;
    params.reset();
    std::lock_guard lock(*p.Lock);
    env.Link.SetMessageOwner(p.TargetWindow);
    const bool ok = read(env.Operations, p.ModuleAddress);
    if (p.ReadTarget)
        p.ReadTarget->moduleReadFinished(ok);
}

} // namespace

void SearchInstallationJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params)
{
    const ModuleJobParams p = *params;
    params.reset();
    // Quiet mode is set for the probing loop and cleared afterwards, also when the loop broke
    // early on a dead line.
    env.Link.SetQuietMode(true);
    {
        std::lock_guard lock(*p.Lock);
        env.Link.SetMessageOwner(p.TargetWindow);
        for (int m = 0; m < kModuleCount; ++m) {
            // The version read is the probe: its result is reported as whether address m answered.
            const bool answered = env.Operations.ReadSoftwareVersion(static_cast<std::uint8_t>(m));
            // The link leaves quiet mode by itself when our own echo is missing: the line is
            // dead, and probing the other addresses would only repeat the same message.
            if (!env.Link.IsQuietMode())
                break;
            // After a break, the addresses from m on are not reported, but the receiver still gets
            // searchFinished.
            if (p.SearchTarget)
                p.SearchTarget->moduleSearched(static_cast<std::uint8_t>(m), answered);
        }
    }
    env.Link.SetQuietMode(false);
    if (p.SearchTarget)
        p.SearchTarget->searchFinished();
}

void ReadDeviceInfoJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params)
{
    runSingleRead(env, std::move(params), [](DeviceOperations& ops, std::uint8_t m) {
        return ops.ReadDeviceInformation(m);
    });
}

// The version is read first, and the status only when the version read succeeded, because && stops
// at the first failure.
void ReadStatusJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params)
{
    runSingleRead(env, std::move(params), [](DeviceOperations& ops, std::uint8_t m) {
        // The version decides how many status bytes the answer carries.
        return ops.ReadSoftwareVersion(m) && ops.ReadStatus(m);
    });
}

void ReadCommandJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params)
{
    runSingleRead(env, std::move(params),
                  [](DeviceOperations& ops, std::uint8_t m) { return ops.ReadCommand(m); });
}

void ExecuteCommandJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params)
{
    const ModuleJobParams p = *params;
    params.reset();
    std::lock_guard lock(*p.Lock);
    env.Link.SetMessageOwner(p.TargetWindow);
    // commandExecuted follows whether or not the write succeeded, because the result is not
    // checked.
    env.Operations.WriteCommand(p.ModuleAddress);
    if (p.CommandTarget)
        p.CommandTarget->commandExecuted();
}

void ExecuteAllCommandsJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params)
{
    const ModuleJobParams p = *params;
    params.reset();
    {
        std::lock_guard lock(*p.Lock);
        env.Link.SetMessageOwner(p.TargetWindow);
        // Modules not ticked in the edited installation are skipped, and a failed write does not
        // stop the loop over the rest.
        for (int m = 0; m < kModuleCount; ++m) {
            // The sheet's pages are the working installation; reading it afresh keeps this in
            // step with what the person saw, even before the installation was committed.
            if (CRV6200_Document::IsInstalled(env.Document.EditedInstalledModules,
                                              static_cast<std::uint8_t>(m)))
                env.Operations.WriteCommand(static_cast<std::uint8_t>(m));
        }
    }
    // allCommandsExecuted follows once per run, after the lock is released.
    if (p.CommandTarget)
        p.CommandTarget->allCommandsExecuted();
}

JobThread StartModuleJob(ModuleJobBody body, const JobEnvironment& env,
                         std::unique_ptr<ModuleJobParams> params)
{
    // body is a plain function pointer copied into the thread; the params move into it, so the
    // thread owns the block until the body frees it.
    return JobThread::Start(JobPriority::Normal, [body, env, p = std::move(params)]() mutable {
        body(env, std::move(p));
    });
}

} // namespace rv
