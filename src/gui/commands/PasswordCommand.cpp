/*
 * Shows the password dialog behind an access check whose password prompts are parented to the
 * dialog. On OK, it stores the dialog's actual passwords and columns through
 * PasswordChange::Store. Cancel leaves the document unchanged.
 */
#include "gui/commands/PasswordCommand.h"

#include "core/access/AccessCheck.h"
#include "core/access/PasswordChange.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/PasswordChangeDialog.h"
#include "gui/dialogs/PasswordEntryPrompt.h"
#include "gui/mainwin/RV6200_MainFrame.h"

namespace rv::gui {

PasswordCommand::PasswordCommand(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
{
    frame.setCommandHandler(cmd::Password, [this] { OnPassword(); });
}

PasswordCommand::~PasswordCommand()
{
    m_frame.setCommandHandler(cmd::Password, {});
}

void PasswordCommand::OnPassword()
{
    CRV6200_Document& doc = m_app.Document();
    PasswordEntryPrompt passwords(m_app.prompter());
    CAccessCheck access(doc, m_app.prompter(), passwords);
    PasswordChangeDialog dialog(&m_frame, doc, access, m_app.prompter());
    // Set after construction, because the dialog must exist before it can own the prompts.
    access.SetOwner(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PasswordChange::Store(doc, dialog.actual(), dialog.columns());
    // The modified flag follows the change masks; the views and commands follow it.
    m_frame.OnDocumentChanged();
}

} // namespace rv::gui
