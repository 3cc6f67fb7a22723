#pragma once

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/JobParams.h"
#include "core/jobs/JobThread.h"

#include <memory>

namespace rv {

// The jobs that move parameter groups and probe the line before a close. Each body runs on
// its own worker thread; the Start functions create that thread with the job's priority.
void WriteParametersJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params);
void ReadParametersJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params);
void PresenceCheckJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params);

JobThread StartWriteParametersJob(const JobEnvironment& env,
                                  std::unique_ptr<TransferJobParams> params);
JobThread StartReadParametersJob(const JobEnvironment& env,
                                 std::unique_ptr<TransferJobParams> params);
JobThread StartPresenceCheckJob(const JobEnvironment& env,
                                std::unique_ptr<TransferJobParams> params);

// Caption of the "identical" box: which groups the read covered.
int ComparisonCaptionId(bool withConfiguration, bool withProcess);

} // namespace rv
