#pragma once

#include "gui/live/MeasuredRecord.h"

class QAction;
class QDockWidget;

namespace rv::gui {

class LiveAcquisition;
class RV6200_App;
class RV6200_MainFrame;
class TelegramMonitorDock;
class TrendPlotDock;

// The live data's own windows beside the form, each shown and hidden from the View menu:
// the trend plot of the measured values with the record it draws from, and the telegram
// monitor (hidden at start).
class LiveWindows {
public:
    LiveWindows(RV6200_App& app, RV6200_MainFrame& frame, LiveAcquisition& live);
    ~LiveWindows();
    LiveWindows(const LiveWindows&) = delete;
    LiveWindows& operator=(const LiveWindows&) = delete;

    TelegramMonitorDock* monitor() const { return m_monitor; }
    TrendPlotDock* plot() const { return m_plot; }
    const MeasuredRecord& record() const { return m_record; }

private:
    void bindToViewMenu(QDockWidget* dock, int commandId);

    RV6200_MainFrame& m_frame;
    MeasuredRecord m_record;
    TrendPlotDock* m_plot = nullptr;
    TelegramMonitorDock* m_monitor = nullptr;
};

} // namespace rv::gui
