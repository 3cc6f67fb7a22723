/*
 * Runs the module installation dialog on the document's working installation.
 * BeginModuleInstallation remembers the prior state, and the dialog edits EditedInstalledModules
 * behind an access check and can start a search job. Cancel restores the remembered state, and OK
 * commits it when commit is set.
 */
#include "gui/commands/ModuleInstallationCommand.h"

#include "core/access/AccessCheck.h"
#include "core/jobs/ModuleSelection.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "gui/app/JobStarters.h"
#include "gui/app/RV6200_App.h"
#include "gui/dialogs/CModulesInstalledDlg.h"
#include "gui/dialogs/PasswordEntryPrompt.h"
#include "gui/commands/CommandIds.h"
#include "gui/mainwin/RV6200_MainFrame.h"

namespace rv::gui {

ModuleInstallationCommand::ModuleInstallationCommand(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
{
    frame.setCommandHandler(cmd::ModuleInstallation, [this] { OnModuleInstallation(); });
}

ModuleInstallationCommand::~ModuleInstallationCommand()
{
    m_frame.setCommandHandler(cmd::ModuleInstallation, {});
}

bool ModuleInstallationCommand::OnModuleInstallation()
{
    return RunInstallationDialog(true);
}

bool ModuleInstallationCommand::RunInstallationDialog(bool commit)
{
    CRV6200_Document& doc = m_app.Document();
    // This value is the only way back on Cancel.
    const std::uint16_t remembered = BeginModuleInstallation(doc);

    PasswordEntryPrompt passwords(m_app.prompter());
    // SetOwner is called once the dialog exists, so password prompts are parented to it.
    CAccessCheck access(doc, m_app.prompter(), passwords);
    CModulesInstalledDlg::Setup setup;
    setup.installedMask = doc.EditedInstalledModules;
    setup.portOpen = m_app.Link().Port().IsOpen();
    setup.mayChange = [&doc, &access] { return MayChangeInstallation(doc, access); };
    // The search job reports into the dialog itself.
    setup.startSearch = [this](CModulesInstalledDlg& target) {
        StartSearchJob(m_app, &target, target);
    };
    CModulesInstalledDlg dialog(&m_frame, doc, &m_app.statusIndicator(), std::move(setup));
    access.SetOwner(&dialog);

    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted)
        CancelModuleInstallation(doc, remembered);
    else if (commit)
        CommitModuleInstallation(doc);
    // The frame is told even after Cancel, since the restore also changes the document.
    m_frame.OnDocumentChanged();
    return accepted;
}

} // namespace rv::gui
