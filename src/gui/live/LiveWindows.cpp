#include "gui/live/LiveWindows.h"

#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/live/TelegramMonitorDock.h"
#include "gui/mainwin/RV6200_MainFrame.h"

#include <QAction>

namespace rv::gui {

LiveWindows::LiveWindows(RV6200_App& app, RV6200_MainFrame& frame, LiveAcquisition& /*live*/)
    : m_frame(frame)
{
    m_monitor = new TelegramMonitorDock(app.Link(), app.prompter(), &frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, m_monitor);
    m_monitor->hide();
    bindToViewMenu(m_monitor, cmd::ViewTelegramMonitor);
}

LiveWindows::~LiveWindows()
{
    m_frame.setCommandHandler(cmd::ViewTelegramMonitor, {});
    delete m_monitor;
}

void LiveWindows::bindToViewMenu(QDockWidget* dock, int commandId)
{
    QAction* item = m_frame.action(commandId);
    if (!item)
        return;
    item->setCheckable(true);
    item->setChecked(!dock->isHidden());
    m_frame.setCommandHandler(commandId, [dock, item] { dock->setVisible(item->isChecked()); });
    // Closed by its own button or floated away: keep the menu's tick in step.
    QObject::connect(dock->toggleViewAction(), &QAction::toggled, item, &QAction::setChecked);
}

} // namespace rv::gui
