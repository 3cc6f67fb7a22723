/*
 * Each starter fills a new work order with the target window, the receiver, the status panes and
 * the link's lock, and queues a job on the application's JobRunner. The queued lambda takes the
 * job environment by value and owns the work order, which it passes on to the job function.
 * Transfers run at TimeCritical priority; search and presence checks run at Normal.
 */
#include "gui/app/JobStarters.h"

#include "core/jobs/ModuleJobs.h"
#include "core/jobs/TransferJobs.h"
#include "core/link/CommLink.h"
#include "gui/app/RV6200_App.h"

#include <QWidget>

namespace rv::gui {

void StartSearchJob(RV6200_App& app, QWidget* target, SearchReceiver& receiver)
{
    auto p = std::make_unique<ModuleJobParams>();
    p->TargetWindow = target;
    p->SearchTarget = &receiver;
    p->StatusWindow = &app.statusIndicator();
    p->Lock = &app.Link().LinkLock;
    app.jobs().start(JobPriority::Normal,
                     [env = app.jobEnvironment(), p = std::move(p)]() mutable {
                         SearchInstallationJob(env, std::move(p));
                     });
}

void StartPresenceJob(RV6200_App& app, QWidget* target, PresenceReceiver& receiver)
{
    auto p = std::make_unique<TransferJobParams>();
    p->TargetWindow = target;
    p->PresenceTarget = &receiver;
    p->StatusWindow = &app.statusIndicator();
    p->Lock = &app.Link().LinkLock;
    app.jobs().start(JobPriority::Normal,
                     [env = app.jobEnvironment(), p = std::move(p)]() mutable {
                         PresenceCheckJob(env, std::move(p));
                     });
}

void StartTransferJob(RV6200_App& app, bool write, const TransferChoice& choice, QWidget* target,
                      TransferReceiver& receiver)
{
    auto p = std::make_unique<TransferJobParams>();
    p->TargetWindow = target;
    p->Target = &receiver;
    p->StatusWindow = &app.statusIndicator();
    p->WithConfiguration = choice.WithConfiguration;
    p->WithProcess = choice.WithProcess;
    p->ModuleMask = choice.ModuleMask;
    p->Lock = &app.Link().LinkLock;
    app.jobs().start(JobPriority::TimeCritical,
                     [env = app.jobEnvironment(), write, p = std::move(p)]() mutable {
                         // One starter serves both directions: write selects WriteParametersJob,
                         // otherwise ReadParametersJob runs. Both get the same choice of
                         // configuration, process data and module mask.
                         if (write)
                             WriteParametersJob(env, std::move(p));
                         else
                             ReadParametersJob(env, std::move(p));
                     });
}

} // namespace rv::gui
