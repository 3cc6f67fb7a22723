/*
 * Runs the live measured-data poll for one module. StartAcquisition starts a time-critical
 * JobThread that passes the parameter block to AcquisitionLoop; AcquisitionLoop copies the block,
 * frees the heap copy and runs an Acquisition over the copy. Acquisition reads the version and the
 * switch selections once, then loops: module mode, a stop check, status and, only while the module
 * is in normal operation, the three measured-value selectors, each reported to the view, then a
 * wait of the display interval on the stop event. Each telegram takes the link lock on its own,
 * and the lock is released between telegrams.
 */
#include "core/jobs/AcquisitionLoop.h"

#include "core/jobs/DeviceOperations.h"
#include "core/jobs/JobStrings.h"
#include "core/jobs/StopEvent.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/StatusIndicator.h"

#include <chrono>

namespace rv {

namespace {

class Acquisition {
public:
    Acquisition(const JobEnvironment& env, const AcquisitionParams& p) : m_env(env), m_p(p) {}

    MeasuredReport run()
    {
        showReading();
        // Version and switch selections are read once before the loop, and a failure of either
        // ends the job as Failed before any measured report is sent.
        if (!exchange([&] { return ops().ReadSoftwareVersion(module()); }))
            return MeasuredReport::Failed;
        if (!exchange([&] { return ops().ReadSwitchSelections(module()); }))
            return MeasuredReport::Failed;
        for (;;) {
            showReading();
            if (!exchange([&] {
                    const bool ok = ops().ReadModuleMode(module());
                    // The extra timeout is reset inside the same locked exchange, so no other
                    // telegram can run between the mode read and the reset.
                    m_env.Link.PendingExtraTimeout = 0;
                    return ok;
                }))
                return MeasuredReport::Failed;
            // TryTake consumes the signal, so one Set ends the loop once; this check comes after
            // the mode read and before the status read.
            if (m_p.Stop->TryTake())
                return MeasuredReport::Stopped;
            if (!exchange([&] { return ops().ReadStatus(module()); }))
                return MeasuredReport::Failed;

            if (m_env.Document.DeviceInfo[module()].ParameterMode != '0') {
                // Not in normal operation (configuration or calibration running): nothing
                // to measure, and the person wants to see the moment it comes back.
                send(MeasuredReport::NotOperating);
                send(MeasuredReport::ShowValues);
                continue;
            }
            // The enum value is the selector: reading selector 0, 1 or 2 sends MeasuredReport 0, 1
            // or 2, and ShowValues follows only the third, so the view refreshes once per complete
            // round.
            for (int selector = 0; selector < 3; ++selector) {
                if (!exchange([&] { return ops().ReadMeasuredValues(module(), selector); }))
                    return MeasuredReport::Failed;
                send(static_cast<MeasuredReport>(selector));
                if (selector == 2)
                    send(MeasuredReport::ShowValues);
                if (m_p.Stop->TryTake())
                    return MeasuredReport::Stopped;
            }
            // WaitFor serves as both the pause and the stop check: a Set during the interval (2500
            // ms by default) ends the wait early and the loop returns Stopped.
            if (m_p.Stop->WaitFor(std::chrono::milliseconds(m_p.DisplayIntervalMs)))
                return MeasuredReport::Stopped;
        }
    }

private:
    DeviceOperations& ops() { return m_env.Operations; }
    std::uint8_t module() const { return m_p.ModuleAddress; }

    template <class F>
    bool exchange(F&& telegram)
    {
        // m_p.Lock must not be null, and the guard releases the lock as soon as this one telegram
        // returns.
        std::lock_guard lock(*m_p.Lock);
        // The owner is set again for each exchange because the lock is released in between and
        // another lock holder may have changed it.
        m_env.Link.SetMessageOwner(m_p.ViewWindow);
        return telegram();
    }

    void send(MeasuredReport report)
    {
        // View and MainWindow are optional; a null pointer skips the report.
        if (m_p.View)
            m_p.View->measuredReport(report);
    }

    void showReading()
    {
        if (m_p.MainWindow)
            m_p.MainWindow->showPane(pane::Prompt, job_text::ReadingMeasuredData);
    }

    // Both references point at AcquisitionLoop's parameter and local copy, which outlive this
    // object.
    const JobEnvironment& m_env;
    const AcquisitionParams& m_p;
};

} // namespace

MeasuredReport AcquisitionLoop(JobEnvironment env, std::unique_ptr<AcquisitionParams> params)
{
    // The block is copied and the heap original freed before the first telegram, and Acquisition
    // refers to this copy.
    const AcquisitionParams p = *params;
    params.reset();
    const MeasuredReport end = Acquisition(env, p).run();
    // The final report, Failed or Stopped, goes to the view only after run has returned.
    if (p.View)
        p.View->acquisitionEnded(end);
    return end;
}

JobThread StartAcquisition(const JobEnvironment& env, std::unique_ptr<AcquisitionParams> params)
{
    // The lambda owns the unique_ptr, so it must be mutable to move it on; env is copied, but its
    // members stay references to the shared objects.
    return JobThread::Start(JobPriority::TimeCritical, [env, p = std::move(params)]() mutable {
        AcquisitionLoop(env, std::move(p));
    });
}

} // namespace rv
