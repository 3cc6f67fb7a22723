#include "gui/commands/ParameterInitialisationCommand.h"

#include "core/jobs/ParameterInitialisation.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/mainwin/RV6200_MainFrame.h"

#include <QApplication>

namespace rv::gui {

ParameterInitialisationCommand::ParameterInitialisationCommand(RV6200_App& app,
                                                               RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
{
    frame.setCommandHandler(cmd::ParameterInitialisation, [this] { OnParameterInitialisation(); });
}

ParameterInitialisationCommand::~ParameterInitialisationCommand()
{
    m_frame.setCommandHandler(cmd::ParameterInitialisation, {});
}

void ParameterInitialisationCommand::OnParameterInitialisation()
{
    // Like the other service functions it talks to the module from this thread; the wait
    // cursor says why the window does not answer meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ParameterInitialisation::Run(m_app.Document(), m_app.Link(), &m_frame);
    QApplication::restoreOverrideCursor();
    m_frame.OnDocumentChanged();
}

} // namespace rv::gui
