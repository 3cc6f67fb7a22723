#pragma once

#include "core/jobs/TransferCommands.h"
#include "gui/dialogs/PasswordEntryPrompt.h"
#include "gui/dialogs/SelectModulesPrompt.h"
#include "gui/platform/QtStatusIndicator.h"

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;
class WriteBeforeCloseDialog;

// "Read Parameters...", "Write Parameters..." and the offer to write unwritten changes before
// the configuration closes: the main window's device workflows, plugged into its command
// handlers and into the document's save-modified step.
class TransferWorkflows {
public:
    TransferWorkflows(RV6200_App& app, RV6200_MainFrame& frame);
    ~TransferWorkflows();
    TransferWorkflows(const TransferWorkflows&) = delete;
    TransferWorkflows& operator=(const TransferWorkflows&) = delete;

    void OnReadParameters();
    void OnWriteParameters();

private:
    void startTransfer(bool write, const TransferChoice& choice);
    void startCloseCheck(WriteBeforeCloseDialog& dialog);

    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
    QtFrameNotifier m_notifier;
    PasswordEntryPrompt m_passwords;
    SelectModulesPrompt m_selection;
};

} // namespace rv::gui
