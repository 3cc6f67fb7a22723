/*
 * Shows the module selection as a modal CSelectModulesDlg over the owner window, editing the
 * caller's selection in place; the dialog's search request starts the installation search job on
 * the application.
 */
#include "gui/dialogs/SelectModulesPrompt.h"

#include "gui/app/JobStarters.h"
#include "gui/app/RV6200_App.h"
#include "gui/dialogs/CSelectModulesDlg.h"

namespace rv::gui {

bool SelectModulesPrompt::selectModules(WindowRef owner, ModuleSelection& selection)
{
    auto* parent = static_cast<QWidget*>(const_cast<void*>(owner));
    CSelectModulesDlg dialog(parent, selection, &m_app.statusIndicator(),
                             [this](CSelectModulesDlg& target) {
                                 StartSearchJob(m_app, &target, target);
                             });
    return dialog.exec() == QDialog::Accepted;
}

} // namespace rv::gui
