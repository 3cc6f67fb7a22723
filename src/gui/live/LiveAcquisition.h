#pragma once

#include "core/jobs/JobThread.h"
#include "core/jobs/StopEvent.h"
#include "core/ui/JobReports.h"
#include "gui/live/MeasuredDisplay.h"
#include "gui/live/MeasuredSample.h"

#include <QObject>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;
class RV6200_FormView;
class LiveWindows;

// The live measured data of the main view: "St&art / St&op - Read Process Data" toggle the
// acquisition thread, its reports fill the form, a module step while it runs restarts it on
// the new module, and "&Display Interval..." sets the pause between two passes.
class LiveAcquisition final : public QObject, public MeasuredDataReceiver {
    Q_OBJECT
public:
    static constexpr std::uint32_t kDefaultInterval = 2500;

    LiveAcquisition(RV6200_App& app, RV6200_MainFrame& frame);
    // Stops a running acquisition and waits for its end; writes the display interval.
    ~LiveAcquisition() override;
    LiveAcquisition(const LiveAcquisition&) = delete;
    LiveAcquisition& operator=(const LiveAcquisition&) = delete;

    void OnStartStop();
    void OnDisplayInterval();

    bool isRunning() const;
    std::uint32_t displayInterval() const { return m_displayInterval; }
    void setDisplayInterval(std::uint32_t ms) { m_displayInterval = ms; }
    const MeasuredDisplay& display() const { return m_display; }
    LiveWindows& windows() { return *m_windows; }

    // Called by the acquisition thread.
    void measuredReport(MeasuredReport report) override;
    void acquisitionEnded(MeasuredReport report) override;

signals:
    // A pass of a module in normal operation was shown.
    void sampleShown(const rv::gui::MeasuredSample& sample);
    void runningChanged(bool running);

private:
    void start();
    void onReport(MeasuredReport report);
    void onEnded(MeasuredReport report);
    void showDisplay();
    void clearAllDisplayedValues();
    void setIdle();
    MeasuredSample currentSample() const;

    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
    RV6200_FormView& m_view;
    MeasuredDisplay m_display;
    StopEvent m_stop;
    JobThread m_thread;
    std::atomic<bool> m_threadEnded{true};
    std::uint32_t m_displayInterval = kDefaultInterval;
    std::uint8_t m_module = 0;     // the module the running thread polls
    bool m_passComplete = false;   // the values of this pass are all fresh
    std::unique_ptr<LiveWindows> m_windows;
};

} // namespace rv::gui
