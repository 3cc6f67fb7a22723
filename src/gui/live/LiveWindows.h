#pragma once

class QAction;
class QDockWidget;

namespace rv::gui {

class LiveAcquisition;
class RV6200_App;
class RV6200_MainFrame;
class TelegramMonitorDock;

// The live data's own windows beside the form, each shown and hidden from the View menu:
// the telegram monitor (hidden at start).
class LiveWindows {
public:
    LiveWindows(RV6200_App& app, RV6200_MainFrame& frame, LiveAcquisition& live);
    ~LiveWindows();
    LiveWindows(const LiveWindows&) = delete;
    LiveWindows& operator=(const LiveWindows&) = delete;

    TelegramMonitorDock* monitor() const { return m_monitor; }

private:
    void bindToViewMenu(QDockWidget* dock, int commandId);

    RV6200_MainFrame& m_frame;
    TelegramMonitorDock* m_monitor = nullptr;
};

} // namespace rv::gui
