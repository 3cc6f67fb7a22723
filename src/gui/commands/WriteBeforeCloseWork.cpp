/*
 * Runs the write-before-close offer as a chain of jobs driven by messages. start launches a
 * presence probe; each job callback is turned into a message to this object, so the decisions run
 * in its event handling. The presence result closes, keeps open or prepares a write; the write's
 * end decides whether the configuration may close. Each path ends with the dialog's finish.
 */
#include "gui/commands/WriteBeforeCloseWork.h"

#include "core/jobs/TransferCommands.h"
#include "core/jobs/UnwrittenChangesCheck.h"
#include "gui/app/JobStarters.h"
#include "gui/app/RV6200_App.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/dialogs/WriteBeforeCloseDialog.h"
#include "gui/platform/WindowMessenger.h"

namespace rv::gui {

WriteBeforeCloseWork::WriteBeforeCloseWork(RV6200_App& app, WriteBeforeCloseDialog& dialog,
                                           ModuleSelectionPrompt& selection,
                                           PasswordPrompt& passwords)
    : QObject(&dialog)
    , m_app(app)
    , m_dialog(dialog)
    , m_selection(selection)
    , m_passwords(passwords)
{
}

void WriteBeforeCloseWork::start()
{
    StartPresenceJob(m_app, &m_dialog, *this);
}

void WriteBeforeCloseWork::presenceChecked(int result)
{
    // post queues the call, so the decision runs later from this object's messages, not inside the
    // job's callback.
    WindowMessenger::post(this, [this, result] { OnPresenceResult(result); });
}

void WriteBeforeCloseWork::recomputeModified()
{
    // send waits for the recompute; with no main frame nothing happens.
    WindowMessenger::send(this, [this] {
        if (RV6200_MainFrame* frame = m_app.MainFrame())
            frame->OnRecomputeModified();
    });
}

void WriteBeforeCloseWork::transferEnded()
{
    // Queued like the presence result.
    WindowMessenger::post(this, [this] { OnWriteEnded(); });
}

void WriteBeforeCloseWork::OnPresenceResult(int result)
{
    switch (UnwrittenChangesCheck::OnPresenceResult(result, m_app.prompter(), &m_dialog)) {
    case UnwrittenChangesCheck::Step::Close:
        m_dialog.finish(true);
        return;
    case UnwrittenChangesCheck::Step::KeepOpen:
        m_dialog.finish(false);
        return;
    case UnwrittenChangesCheck::Step::Write:
        break;
    }
    TransferCommands commands(m_app.Document(), m_app.prompter(), m_selection, &m_dialog);
    const auto choice = commands.PrepareWrite(m_passwords);
    // A write cancelled while being prepared keeps the configuration open.
    if (!choice) {
        m_dialog.finish(false);
        return;
    }
    // No menus to disable and no TransferActive here: the dialog is modal and ends only with
    // the job.
    StartTransferJob(m_app, true, *choice, &m_dialog, *this);
}

void WriteBeforeCloseWork::OnWriteEnded()
{
    // The document state after the write decides the result, not whether the job succeeded.
    m_dialog.finish(UnwrittenChangesCheck::MayCloseAfterWrite(m_app.Document()));
}

} // namespace rv::gui
