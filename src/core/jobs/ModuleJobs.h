#pragma once

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/JobParams.h"
#include "core/jobs/JobThread.h"

#include <memory>

namespace rv {

// The installation search and the jobs of the information, status and command sheets. All run
// at normal priority and hold LinkLock for their whole run.
void SearchInstallationJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params);
void ReadDeviceInfoJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params);
void ReadStatusJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params);
void ReadCommandJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params);
void ExecuteCommandJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params);
void ExecuteAllCommandsJob(JobEnvironment env, std::unique_ptr<ModuleJobParams> params);

using ModuleJobBody = void (*)(JobEnvironment, std::unique_ptr<ModuleJobParams>);
JobThread StartModuleJob(ModuleJobBody body, const JobEnvironment& env,
                         std::unique_ptr<ModuleJobParams> params);

} // namespace rv
