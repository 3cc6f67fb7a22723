/*
 * The base of dialogs that run an installation search. beginSearch marks the search as running and
 * disables the controls before starting the job. Each address result goes to the subclass's
 * applySearchResult through WindowMessenger. The end of the search clears the flag, shows the
 * subclass's final prompt, re-enables the controls and emits searchEnded.
 */
#include "gui/dialogs/ModuleSearchDialog.h"

#include "core/jobs/JobStrings.h"
#include "core/ui/StatusIndicator.h"
#include "gui/platform/WindowMessenger.h"

namespace rv::gui {

ModuleSearchDialog::ModuleSearchDialog(QWidget* parent, StatusIndicator* status)
    : QDialog(parent)
    , m_status(status)
{
}

void ModuleSearchDialog::beginSearch(const std::function<void()>& startJob)
{
    // Set before the job starts, so reject is already blocked when the first report arrives.
    m_searching = true;
    setControlsEnabled(false);
    showPrompt(job_text::SearchRunning);
    startJob();
}

void ModuleSearchDialog::showPrompt(int stringId)
{
    // With no status indicator, prompts are simply not shown.
    if (m_status)
        m_status->showPane(pane::Prompt, stringId);
}

void ModuleSearchDialog::moduleSearched(std::uint8_t address, bool answered)
{
    WindowMessenger::send(this, [this, address, answered] { applySearchResult(address, answered); });
}

void ModuleSearchDialog::searchFinished()
{
    WindowMessenger::post(this, [this] {
        // The flag is cleared only inside the posted call, so the dialog cannot be closed until
        // that call has run.
        m_searching = false;
        showPrompt(searchFinishedTextId());
        setControlsEnabled(true);
        emit searchEnded();
    });
}

void ModuleSearchDialog::reject()
{
    // Escape and the close button do nothing while the search runs.
    if (m_searching)
        return;
    QDialog::reject();
}

} // namespace rv::gui
