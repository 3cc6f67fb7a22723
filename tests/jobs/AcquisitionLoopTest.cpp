/*
 * Runs the acquisition job against one simulated module at address 4 and checks the order of its
 * reports through the recorder. The fixture builds the job's parameters with the recorder as every
 * window, the shared stop event and the link lock, then starts the job and hands back its thread.
 * Each test prepares the simulated module and starts the loop. It then either waits for a report
 * and sets the stop event, or lets the job end by itself. Finally it joins and checks the last
 * recorded event and the telegrams the simulator logged.
 */
#include "core/jobs/AcquisitionLoop.h"
#include "core/jobs/StopEvent.h"
#include "jobs/SimulatedInstallation.h"

#include <chrono>

namespace rv::test {
namespace {

class Acquisition : public SimulatedInstallation {
protected:
    Acquisition() : SimulatedInstallation("4@0.22") {}

    // The parameters point at the fixture's recorder, stop event and link lock, so every test must
    // join the returned thread before the fixture goes away. intervalMs is the display interval;
    // 600000 below is ten minutes.
    JobThread start(std::uint32_t intervalMs)
    {
        auto p = std::make_unique<AcquisitionParams>();
        p->View = &recorder;
        p->ViewWindow = &recorder;
        p->MainWindow = &recorder;
        p->Stop = &stop;
        p->ModuleAddress = 4;
        p->DisplayIntervalMs = intervalMs;
        p->Lock = &link.LinkLock;
        return StartAcquisition(env, std::move(p));
    }

    // Shared with the running job; setting it is the only way these tests end a loop that has no
    // failure.
    StopEvent stop;
};

TEST_F(Acquisition, ReportsAPassAndStopsAtOnceDuringTheIntervalWait)
{
    sim->module(4)->edit([](rvsim::ModuleData& d) { d.live.speed = {1200.0, 600.0, 300.0}; });
    JobThread thread = start(600000);
    ASSERT_TRUE(recorder.waitFor("report 4"));
    EXPECT_EQ(recorder.eventsStartingWith("report"),
              (std::vector<std::string>{"report 0", "report 1", "report 2", "report 4"}));
    // The first of the three simulated speeds lands in the document's first measured value for
    // module 4.
    EXPECT_DOUBLE_EQ(doc.DeviceInfo[4].MeasuredValue[0], 1200.0);

    const auto asked = std::chrono::steady_clock::now();
    stop.Set();
    thread.join();
    // The ten-minute interval must not be waited out; the bound only allows a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
    EXPECT_EQ(recorder.events().back(), "final 6");
    // Exactly one telegram with this code reached module 4 over the whole run.
    EXPECT_EQ(requestCount(4, ')'), 1u);
}

TEST_F(Acquisition, ModuleOutOfNormalOperationIsBlankedAndPolledAgainWithoutPause)
{
    // Takes module 4 out of normal operation. Three "report 3" events must then arrive within the
    // wait, although the interval is ten minutes.
    sim->module(4)->setMode('2');
    JobThread thread = start(600000);
    ASSERT_TRUE(recorder.waitFor("report 3", 3));
    stop.Set();
    thread.join();
    const auto reports = recorder.eventsStartingWith("report");
    ASSERT_GE(reports.size(), 6u);
    // Checks the reports in pairs; the condition i + 1 < size skips a last unpaired report that
    // the stop may have cut short.
    for (size_t i = 0; i + 1 < reports.size(); i += 2) {
        EXPECT_EQ(reports[i], "report 3");
        EXPECT_EQ(reports[i + 1], "report 4");
    }
    EXPECT_EQ(requestCount(4, '?'), 0u);
    EXPECT_EQ(recorder.events().back(), "final 6");
}

TEST_F(Acquisition, FailedExchangeEndsWithTheFailureReport)
{
    // With count -1 the fault stays on, so module 4 never answers a '>' telegram.
    sim->addFault({.kind = rvsim::FaultKind::Silence, .address = 4, .code = '>', .count = -1});
    // No stop is ever set here, so the job has to end by itself after the failed exchange for join
    // to return.
    JobThread thread = start(0);
    thread.join();
    EXPECT_EQ(recorder.events().back(), "final 5");
    // One message box, owned by the recorder that played the main window.
    EXPECT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].owner, static_cast<WindowRef>(&recorder));
}

} // namespace
} // namespace rv::test
