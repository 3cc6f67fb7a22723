/*
 * Builds the live data's two docks on the main frame and ties each to a View menu command: the
 * trend plot on the right and the telegram monitor at the bottom. The live acquisition's
 * sampleShown signal feeds the shared record first and the plot second. The destructor removes the
 * menu handlers before it deletes the docks.
 */
#include "gui/live/LiveWindows.h"

#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/live/LiveAcquisition.h"
#include "gui/live/TelegramMonitorDock.h"
#include "gui/live/TrendPlotDock.h"
#include "gui/mainwin/RV6200_MainFrame.h"

#include <QAction>

namespace rv::gui {

LiveWindows::LiveWindows(RV6200_App& app, RV6200_MainFrame& frame, LiveAcquisition& live)
    : m_frame(frame)
{
    m_plot = new TrendPlotDock(m_record, app.Document(), app.prompter(), &frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_plot);
    bindToViewMenu(m_plot, cmd::ViewTrendPlot);
    // Wide enough to read the time axis; the form keeps the rest.
    frame.resizeDocks({m_plot}, {360}, Qt::Horizontal);
    // The record takes every sample, even while the plot is hidden and ignores it, so a plot shown
    // later can redraw from the record. The plot as the context object ends the connection when
    // the plot is deleted.
    QObject::connect(&live, &LiveAcquisition::sampleShown, m_plot,
                     [this](const MeasuredSample& sample) {
                         m_record.add(sample);
                         m_plot->sampleAdded(sample);
                     });

    m_monitor = new TelegramMonitorDock(app.Link(), app.prompter(), &frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, m_monitor);
    m_monitor->hide();
    bindToViewMenu(m_monitor, cmd::ViewTelegramMonitor);
}

LiveWindows::~LiveWindows()
{
    // The handlers capture the dock pointers, so they are cleared before the docks are deleted.
    m_frame.setCommandHandler(cmd::ViewTelegramMonitor, {});
    m_frame.setCommandHandler(cmd::ViewTrendPlot, {});
    delete m_monitor;
    delete m_plot;
}

void LiveWindows::bindToViewMenu(QDockWidget* dock, int commandId)
{
    QAction* item = m_frame.action(commandId);
    // A frame without this command leaves the dock unbound: it still opens and closes, but no menu
    // item follows it.
    if (!item)
        return;
    item->setCheckable(true);
    item->setChecked(!dock->isHidden());
    m_frame.setCommandHandler(commandId, [dock, item] { dock->setVisible(item->isChecked()); });
    // Closed by its own button or floated away: keep the menu's tick in step.
    QObject::connect(dock->toggleViewAction(), &QAction::toggled, item, &QAction::setChecked);
}

} // namespace rv::gui
