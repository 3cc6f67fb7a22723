#pragma once

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/JobThread.h"
#include "core/ui/JobReports.h"
#include "core/ui/Prompter.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace rv {

class StatusIndicator;
class StopEvent;

// Work order of the live acquisition thread; the thread frees it at its start.
struct AcquisitionParams {
    MeasuredDataReceiver* View = nullptr;
    WindowRef ViewWindow = nullptr;          // owner of the link's message boxes
    StatusIndicator* MainWindow = nullptr;   // status pane 0
    StopEvent* Stop = nullptr;
    std::uint8_t ModuleAddress = 0;
    std::uint32_t DisplayIntervalMs = 2500;
    std::mutex* Lock = nullptr;
};

// Polls one module's measured data until stopped or until an exchange fails. Reports 0..4
// are sent, the final 5 (failed) or 6 (stopped) is posted; the return value is that final
// report.
MeasuredReport AcquisitionLoop(JobEnvironment env, std::unique_ptr<AcquisitionParams> params);

JobThread StartAcquisition(const JobEnvironment& env, std::unique_ptr<AcquisitionParams> params);

} // namespace rv
