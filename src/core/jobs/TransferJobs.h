#pragma once

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/JobParams.h"
#include "core/jobs/JobThread.h"

#include <memory>

namespace rv {

// The jobs that move parameter groups and probe the line before a close. Each body runs on
// its own worker thread; the Start functions create that thread with the job's priority.
// The read and write bodies return the modules transferred completely (DoneMask).
std::uint16_t WriteParametersJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params);
std::uint16_t ReadParametersJob(JobEnvironment env, std::unique_ptr<TransferJobParams> params);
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
