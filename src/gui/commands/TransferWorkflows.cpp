/*
 * Plugs "Read Parameters", "Write Parameters" and the write-before-close offer into the frame, and
 * removes all three on destruction. A read or write builds TransferCommands over the document,
 * prompter and module selection; a prepared choice marks the frame busy and starts the transfer
 * job with the frame notifier. The close offer hands its dialog to a WriteBeforeCloseWork that
 * then runs on its own. The password prompt and selection prompt are members, so both workflows
 * and the close check share them.
 */
#include "gui/commands/TransferWorkflows.h"

#include "core/jobs/TransferCommands.h"
#include "gui/app/JobStarters.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/commands/DocumentFiles.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/commands/WriteBeforeCloseWork.h"

namespace rv::gui {

TransferWorkflows::TransferWorkflows(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
    , m_notifier(&frame)
    , m_passwords(app.prompter())
    , m_selection(app)
{
    frame.setCommandHandler(cmd::ReadParameters, [this] { OnReadParameters(); });
    frame.setCommandHandler(cmd::WriteParameters, [this] { OnWriteParameters(); });
    frame.files().setWriteBeforeClose(
        [this](WriteBeforeCloseDialog& dialog) { startCloseCheck(dialog); });
}

TransferWorkflows::~TransferWorkflows()
{
    m_frame.setCommandHandler(cmd::ReadParameters, {});
    m_frame.setCommandHandler(cmd::WriteParameters, {});
    m_frame.files().setWriteBeforeClose({});
}

void TransferWorkflows::OnReadParameters()
{
    // The toolbar and menu are disabled meanwhile; a second job on the line would interleave.
    if (m_frame.isTransferActive())
        return;
    TransferCommands commands(m_app.Document(), m_app.prompter(), m_selection, &m_frame);
    // PrepareRead gets the frame's save-modified step to call; an empty choice, such as a cancel,
    // ends the read here.
    const auto choice = commands.PrepareRead([this] { return m_frame.files().SaveModified(); });
    if (!choice)
        return;
    startTransfer(false, *choice);
    // A selection without an installation defined it: navigation and commands follow it.
    m_frame.OnDocumentChanged();
}

void TransferWorkflows::OnWriteParameters()
{
    if (m_frame.isTransferActive())
        return;
    TransferCommands commands(m_app.Document(), m_app.prompter(), m_selection, &m_frame);
    // The write asks for passwords through the shared prompt; an empty choice starts nothing.
    const auto choice = commands.PrepareWrite(m_passwords);
    if (choice)
        startTransfer(true, *choice);
}

void TransferWorkflows::startTransfer(bool write, const TransferChoice& choice)
{
    // BeginTransfer comes first, so isTransferActive already holds while the job runs and repeated
    // commands return early.
    m_frame.BeginTransfer();
    StartTransferJob(m_app, write, choice, &m_frame, m_notifier);
}

void TransferWorkflows::startCloseCheck(WriteBeforeCloseDialog& dialog)
{
    // Not leaked: its constructor parents it to the dialog, which deletes it.
    auto* work = new WriteBeforeCloseWork(m_app, dialog, m_selection, m_passwords);
    work->start();
}

} // namespace rv::gui
