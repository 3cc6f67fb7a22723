/*
 * Runs the live acquisition of measured data for the main frame. Command handlers start and stop a
 * worker thread, and its reports return to the user-interface thread through WindowMessenger:
 * measuredReport uses send, so the worker waits for the window to take each report, while
 * acquisitionEnded is posted. onReport fills the MeasuredDisplay and passes its texts to the view.
 * onEnded restores the frame and starts a new run when a switch is pending. The display interval
 * is read from the settings on construction and written back on destruction.
 */
#include "gui/live/LiveAcquisition.h"

#include "core/jobs/AcquisitionLoop.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/SettingsStore.h"
#include "core/ui/StatusIndicator.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/commands/ModuleInstallationCommand.h"
#include "gui/live/DisplayIntervalDialog.h"
#include "gui/live/LiveWindows.h"
#include "gui/mainwin/RV6200_FormView.h"
#include "gui/mainwin/MainWinStrings.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/WindowMessenger.h"

#include <QCoreApplication>
#include <QDateTime>

#include <limits>

namespace rv::gui {

namespace {
constexpr const char* kSettings = "Settings";
constexpr const char* kDisplayInterval = "DisplayInterval";
constexpr int kFileMenu = 0;
} // namespace

LiveAcquisition::LiveAcquisition(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
    , m_view(*frame.view())
{
    const long long stored = app.Settings().readInt(kSettings, kDisplayInterval, kDefaultInterval);
    // A value no dialog can produce (negative, or beyond the counter) would wrap into a pause
    // of weeks; such a setting falls back to the standard interval.
    m_displayInterval = stored >= 0 && stored <= std::numeric_limits<std::uint32_t>::max()
                            ? static_cast<std::uint32_t>(stored)
                            : kDefaultInterval;

    // Start and Stop share one handler, which decides what to do from isRunning().
    frame.setCommandHandler(cmd::StartAcquisition, [this] { OnStartStop(); });
    frame.setCommandHandler(cmd::StopAcquisition, [this] { OnStartStop(); });
    frame.setCommandHandler(cmd::DisplayInterval, [this] { OnDisplayInterval(); });
    // A stop request from the view only sets the event. The worker notices it and ends through
    // acquisitionEnded.
    m_view.setStopRequest([this] { m_stop.Set(); });
    m_windows = std::make_unique<LiveWindows>(app, frame, *this);
}

LiveAcquisition::~LiveAcquisition()
{
    m_frame.setCommandHandler(cmd::StartAcquisition, {});
    m_frame.setCommandHandler(cmd::StopAcquisition, {});
    m_frame.setCommandHandler(cmd::DisplayInterval, {});
    m_view.setStopRequest({});
    if (m_thread.joinable()) {
        // The thread may be waiting for the window to take a report: serve it until its end.
        m_view.setSwitchPending(false);
        m_stop.Set();
        // The worker thread sets the flag in acquisitionEnded just before it posts its last
        // message.
        while (!m_threadEnded)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_thread.join();
        m_view.setAcquisitionRunning(false);
    }
    m_windows.reset();
    // The interval is saved only here, so a change made in the dialog is stored when this object
    // is destroyed.
    m_app.Settings().writeInt(kSettings, kDisplayInterval, m_displayInterval);
}

bool LiveAcquisition::isRunning() const
{
    return m_view.isAcquisitionRunning();
}

void LiveAcquisition::OnStartStop()
{
    if (isRunning()) {
        // Clearing the switch flag before the stop means onEnded will not start a new run.
        m_view.setSwitchPending(false);
        m_stop.Set();
        return;
    }
    // When no installed modules have been edited, the installation command runs first, and nothing
    // starts if it returns false.
    if (m_app.Document().EditedInstalledModules == 0
        && !m_app.installation().OnModuleInstallation())
        return;
    start();
}

void LiveAcquisition::OnDisplayInterval()
{
    DisplayIntervalDialog dialog(&m_frame, m_displayInterval);
    if (dialog.exec() == QDialog::Accepted)
        m_displayInterval = dialog.interval();
}

void LiveAcquisition::start()
{
    // Drops and the File menu stay disabled during the run. onEnded enables them again unless it
    // starts a new run.
    m_frame.setAcceptDrops(false);
    m_view.setAcquisitionRunning(true);
    m_view.setSwitchPending(false);
    m_frame.setTopMenuEnabled(kFileMenu, false);

    // The event is reset before the thread starts, so a stop still signalled from the previous run
    // cannot end the new one.
    m_stop.Reset();
    auto params = std::make_unique<AcquisitionParams>();
    params->View = this;
    params->ViewWindow = &m_view;
    params->MainWindow = &m_app.statusIndicator();
    params->Stop = &m_stop;
    params->ModuleAddress = m_app.Document().CurrentModule;
    params->DisplayIntervalMs = m_displayInterval;
    params->Lock = &m_app.Link().LinkLock;
    // The module is copied so that reports and currentSample keep reading the module the run was
    // started for.
    m_module = params->ModuleAddress;
    m_passComplete = false;
    m_threadEnded = false;
    m_thread = StartAcquisition(m_app.jobEnvironment(), std::move(params));
    emit runningChanged(true);
}

void LiveAcquisition::measuredReport(MeasuredReport report)
{
    // The worker waits in send until onReport has run on the user-interface thread, which is why
    // the destructor keeps processing events.
    WindowMessenger::send(this, [this, report] { onReport(report); });
}

void LiveAcquisition::acquisitionEnded(MeasuredReport report)
{
    // The flag is set before posting, so the destructor's wait loop can end even if onEnded never
    // runs.
    m_threadEnded = true;
    WindowMessenger::post(this, [this, report] { onEnded(report); });
}

void LiveAcquisition::onReport(MeasuredReport report)
{
    const DeviceInfo& info = m_app.Document().DeviceInfo[m_module];
    switch (report) {
    // A pass ends with AnalogOutputs, and the ShowValues that follows shows the texts and emits
    // that pass's sample. A ShowValues without an AnalogOutputs before it updates the view but
    // emits nothing.
    case MeasuredReport::ShowValues:
        showDisplay();
        if (m_passComplete)
            emit sampleShown(currentSample());
        m_passComplete = false;
        break;
    // NotOperating breaks the pass, so the next ShowValues emits no sample.
    case MeasuredReport::NotOperating:
        m_display.apply(report, info);
        m_passComplete = false;
        break;
    default:
        m_display.apply(report, info);
        if (report == MeasuredReport::AnalogOutputs)
            m_passComplete = true;
        break;
    }
}

void LiveAcquisition::onEnded(MeasuredReport report)
{
    // After a failure a pending switch is dropped, so the check below starts no new run.
    if (report == MeasuredReport::Failed)
        m_view.setSwitchPending(false);
    // The thread posted this as its last act: the wait is short.
    if (m_thread.joinable())
        m_thread.join();
    m_view.setAcquisitionRunning(false);
    m_frame.OnShowPane(pane::Prompt, mainwin_text::Ready);
    m_frame.OnClearPane(pane::ModuleName);
    clearAllDisplayedValues();
    // A stop caused by a pending switch starts a new run at once; start() reads CurrentModule
    // again, and drops and the File menu stay disabled.
    if (report == MeasuredReport::Stopped && m_view.isSwitchPending()) {
        m_view.setSwitchPending(false);
        start();
        return;
    }
    m_frame.setAcceptDrops(true);
    m_frame.setTopMenuEnabled(kFileMenu, true);
    emit runningChanged(false);
}

void LiveAcquisition::showDisplay()
{
    m_view.updateGroupCaption();
    // Every text the display holds is passed on, keyed by its control id.
    for (const auto& [id, text] : m_display.texts())
        m_view.setDisplayText(id, text);
}

void LiveAcquisition::clearAllDisplayedValues()
{
    m_display.clear();
    m_view.clearAllDisplayedValues();
}

MeasuredSample LiveAcquisition::currentSample() const
{
    const DeviceInfo& info = m_app.Document().DeviceInfo[m_module];
    MeasuredSample s;
    s.msecsSinceEpoch = QDateTime::currentMSecsSinceEpoch();
    s.module = m_module;
    s.measured = info.MeasuredValue;
    // A non-zero selection byte marks the value as present in the sample.
    s.hasFunction = info.FunctionSelection != 0;
    s.function = info.FunctionValue;
    s.hasMaxValue = info.MaxValueSelection != 0;
    s.maxValue = info.MaxValue;
    s.analogOutput = info.AnalogOutput;
    s.hasIoStates = MeasuredDisplay::ShowsIoStates(info.SoftwareVersion);
    // Relays are the low seven bits of status byte 4 and inputs the low six bits of byte 5. In
    // byte 2, bit 0x40 means forward and wins over 0x80 (backward): 0xC0 gives Forward, and 0x00
    // gives NoDirection.
    s.relays = static_cast<std::uint8_t>(info.StatusByte[4] & 0x7f);
    s.inputs = static_cast<std::uint8_t>(info.StatusByte[5] & 0x3f);
    s.direction = info.StatusByte[2] & 0x40   ? MeasuredSample::Forward
                  : info.StatusByte[2] & 0x80 ? MeasuredSample::Backward
                                              : MeasuredSample::NoDirection;
    return s;
}

} // namespace rv::gui
