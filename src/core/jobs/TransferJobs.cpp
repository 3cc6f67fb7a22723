/*
 * Runs the parameter transfer jobs and the presence probe on worker threads. Read and write share
 * transferModules, which walks the module mask and runs each selected group through transferGroup
 * under the link lock. A TransferDirection table supplies the status texts, the failure warning
 * and the DeviceOperations member to call. The read and write bodies copy their params, report the
 * outcome, reset the document's access level and notify the TransferReceiver. The Start functions
 * move the params into a JobThread lambda.
 */
#include "core/jobs/TransferJobs.h"

#include "core/jobs/DeviceOperations.h"
#include "core/jobs/JobMessages.h"
#include "core/jobs/JobStrings.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/JobReports.h"
#include "core/ui/StatusIndicator.h"

#include <functional>

namespace rv {

namespace {

// One parameter group of one module under the lock, as both transfer jobs do it: the lock is
// held per group so that the live display can slip its telegrams in between.
bool transferGroup(const JobEnvironment& env, const TransferJobParams& p, const JobMessages& msg,
                   int statusId, const std::function<bool()>& operation)
{
    // p.Lock is dereferenced directly, so the caller must set it.
    std::lock_guard lock(*p.Lock);
    // Routes the link's error boxes for this group to the job's target window.
    env.Link.SetMessageOwner(p.TargetWindow);
    msg.ShowStatus(pane::Prompt, statusId);
    return operation();
}

bool selected(std::uint16_t mask, int module)
{
    return (mask >> module) & 1u;
}

// What reading and writing tell apart: the status texts, the warning for a module that
// failed, and the operations.
struct TransferDirection {
    int configurationStatus;
    int processStatus;
    int moduleFailed;
    // Member-function pointers, called on env.Operations with the module number, as in
    // (env.Operations.*configuration)(module).
    bool (DeviceOperations::*configuration)(std::uint8_t);
    bool (DeviceOperations::*process)(std::uint8_t);
};

constexpr TransferDirection kRead{job_text::ReadingConfiguration, job_text::ReadingProcess,
                                  job_text::ModuleNotRead, &DeviceOperations::ReadConfiguration,
                                  &DeviceOperations::ReadProcess};
constexpr TransferDirection kWrite{job_text::WritingConfiguration, job_text::WritingProcess,
                                   job_text::ModuleNotWritten,
                                   &DeviceOperations::WriteConfiguration,
                                   &DeviceOperations::WriteProcess};

// Every selected module, configuration before process; a module whose first group failed
// skips its second. Returns the modules transferred whole.
std::uint16_t transferModules(const JobEnvironment& env, const TransferJobParams& p,
                              const JobMessages& msg, const TransferDirection& direction)
{
    std::uint16_t done = 0;
    for (int m = 0; m < kModuleCount; ++m) {
        if (!selected(p.ModuleMask, m))
            continue;
        const auto module = static_cast<std::uint8_t>(m);
        // ok starts true, so a job with neither group selected counts every selected module as
        // done without sending anything.
        bool ok = true;
        if (p.WithConfiguration)
            ok = transferGroup(env, p, msg, direction.configurationStatus,
                               [&] { return (env.Operations.*direction.configuration)(module); });
        if (p.WithProcess && ok)
            ok = transferGroup(env, p, msg, direction.processStatus,
                               [&] { return (env.Operations.*direction.process)(module); });
        // Example: mask 0b0110 with both groups. Module 1 fails its configuration, skips its
        // process group and gets the warning. Module 2 succeeds in both groups, so done is 0b0100
        // and the job reports that not all modules were transferred.
        if (ok) {
            done = static_cast<std::uint16_t>(done | (1u << m));
        } else {
            msg.InformFormatted(job_text::ModuleName0 + m, direction.moduleFailed,
                                job_text::CommunicationWarning);
        }
    }
    return done;
}

} // namespace

int ComparisonCaptionId(bool withConfiguration, bool withProcess)
{
    // Both groups give ComparisonBoth, configuration only gives ComparisonBoth - 1, process only
    // gives ComparisonBoth - 2, and neither gives ComparisonBoth - 3.
    return job_text::ComparisonBoth - 2 * (withConfiguration ? 0 : 1) - (withProcess ? 0 : 1);
}

std::uint16_t WriteParametersJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params)
{
    // The params are copied and the heap block is freed at once; the rest of the job reads only
    // the copy.
    const TransferJobParams p = *params;
    params.reset();
    const JobMessages msg(env.Messages, p.StatusWindow, p.TargetWindow);
    CRV6200_Document& doc = env.Document;

    // A successful group write clears the module's not-written bit itself.
    const std::uint16_t done = transferModules(env, p, msg, kWrite);

    msg.ShowStatus(pane::Prompt, job_text::Ready);
    msg.ShowStatus(pane::ModuleName, 0);
    if (done != p.ModuleMask)
        msg.Inform(job_text::NotAllWritten, job_text::CommunicationWarning);
    // After each write, complete or not, the access level falls back, so the next write asks for a
    // password again.
    doc.AccessLevel = kNoPasswordLevel;
    if (p.Target)
        p.Target->transferEnded();
    return done;
}

std::uint16_t ReadParametersJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params)
{
    const TransferJobParams p = *params;
    params.reset();
    const JobMessages msg(env.Messages, p.StatusWindow, p.TargetWindow);
    CRV6200_Document& doc = env.Document;

    const std::uint16_t done = transferModules(env, p, msg, kRead);

    // recomputeModified runs before the comparison below, which reads the changed-since-written
    // counts.
    if (p.Target)
        p.Target->recomputeModified();
    msg.ShowStatus(pane::Prompt, job_text::Ready);
    msg.ShowStatus(pane::ModuleName, 0);

    if (done != p.ModuleMask) {
        msg.Inform(job_text::NotAllRead, job_text::CommunicationWarning);
    } else if (doc.ChangedSinceWritten[kConfigGroup] == 0 &&
               doc.ChangedSinceWritten[kProcessGroup] == 0 &&
               (p.WithConfiguration || p.WithProcess)) {
        // Without any group read there was nothing to compare, and no caption would fit.
        msg.Inform(job_text::ParametersIdentical,
                   ComparisonCaptionId(p.WithConfiguration, p.WithProcess));
    }

    // ClearWritten runs only after the comparison above has read ChangedSinceWritten.
    doc.ClearWritten();
    doc.AccessLevel = kNoPasswordLevel;
    doc.NewConfiguration = false;
    if (p.Target)
        p.Target->transferEnded();
    return done;
}

void PresenceCheckJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params)
{
    const TransferJobParams p = *params;
    params.reset();
    int result = 0;
    {
        // Only the probe runs under the lock; its result is handed to PresenceTarget after the
        // lock is released.
        std::lock_guard lock(*p.Lock);
        env.Link.SetMessageOwner(p.TargetWindow);
        result = env.Operations.ProbeLink();
    }
    if (p.PresenceTarget)
        p.PresenceTarget->presenceChecked(result);
}

JobThread StartWriteParametersJob(const JobEnvironment& env,
                                  std::unique_ptr<TransferJobParams> params)
{
    // The lambda is mutable so that it can move its captured params into the job body. env is
    // captured by value into the lambda.
    return JobThread::Start(JobPriority::TimeCritical, [env, p = std::move(params)]() mutable {
        WriteParametersJob(env, std::move(p));
    });
}

JobThread StartReadParametersJob(const JobEnvironment& env,
                                 std::unique_ptr<TransferJobParams> params)
{
    return JobThread::Start(JobPriority::TimeCritical, [env, p = std::move(params)]() mutable {
        ReadParametersJob(env, std::move(p));
    });
}

JobThread StartPresenceCheckJob(const JobEnvironment& env,
                                std::unique_ptr<TransferJobParams> params)
{
    // The probe starts at normal priority, while both transfer jobs start as time-critical.
    return JobThread::Start(JobPriority::Normal, [env, p = std::move(params)]() mutable {
        PresenceCheckJob(env, std::move(p));
    });
}

} // namespace rv
