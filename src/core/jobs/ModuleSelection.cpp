/*
 * Holds the rules of the read and write module selection and of the "Modules Installed" editing
 * over the document's 16-bit module masks, with bit m standing for module m. ForRead and ForWrite
 * build a selection from the document, and the dialog then changes SelectedMask through SetModule,
 * SelectAllInstalled or search results. Confirm makes the selection the installation only when
 * none exists yet. Both Confirm and CommitModuleInstallation end in teachInstallation, which gives
 * the installation mask and password codes to the installed modules and clears the unwritten marks
 * of the others.
 */
#include "core/jobs/ModuleSelection.h"

#include "core/access/AccessCheck.h"
#include "core/jobs/JobStrings.h"
#include "core/model/RV6200_Document.h"
#include "res/StringTable.h"

namespace rv {

namespace {

std::uint16_t bit(int module)
{
    // Module 3 gives 0x0008.
    return static_cast<std::uint16_t>(1u << module);
}

bool validModule(int module)
{
    return module >= 0 && module < kModuleCount;
}

void teachInstallation(CRV6200_Document& doc, std::uint16_t installed)
{
    for (int m = 0; m < kModuleCount; ++m) {
        if (installed & bit(m)) {
            // Each installed module gets a copy of the whole mask and the password codes of levels
            // 1 to 3; Code[0] is not passed on.
            doc.CConfig[m].SetInstalledModulesCopy(installed);
            for (std::size_t level = 1; level <= 3; ++level)
                doc.CProcess[m].SetPasswordCode(level, doc.PasswordManager.Code[level]);
        } else {
            // A module outside the installation has its marks cleared in both groups, the
            // configuration group and the process group.
            doc.ClearWritten(kConfigGroup, static_cast<std::uint8_t>(m));
            doc.ClearWritten(kProcessGroup, static_cast<std::uint8_t>(m));
        }
    }
}

} // namespace

ModuleSelection ModuleSelection::ForRead(const CRV6200_Document& doc)
{
    ModuleSelection s;
    s.Caption = LoadString(job_text::ReadConfirmationCaption);
    s.Comment = LoadString(job_text::ReadConfirmationComment);
    s.WithConfiguration = true;
    s.WithProcess = true;
    // Both masks start as the installation, so every installed box is ticked; an empty
    // installation selects nothing and offers the search instead.
    s.SelectedMask = doc.InstalledModules;
    s.InstalledMask = doc.InstalledModules;
    return s;
}

ModuleSelection ModuleSelection::ForWrite(const CRV6200_Document& doc)
{
    ModuleSelection s;
    // Example: configuration changed for 0x0005 and process for 0x0002 turns both groups on and
    // selects modules 0, 1 and 2; a group without changes starts unticked.
    const std::uint16_t config = doc.ChangedSinceWritten[kConfigGroup];
    const std::uint16_t process = doc.ChangedSinceWritten[kProcessGroup];
    s.Caption = LoadString(job_text::WriteConfirmationCaption);
    s.Comment = LoadString(job_text::WriteConfirmationComment);
    s.WithConfiguration = config != 0;
    s.WithProcess = process != 0;
    s.SelectedMask = static_cast<std::uint16_t>(config | process);
    s.InstalledMask = doc.InstalledModules;
    return s;
}

bool ModuleSelection::ModuleEnabled(int module) const
{
    // With no installation (mask 0) every valid module may be ticked, so the person can define the
    // installation.
    return validModule(module) && (InstalledMask == 0 || (InstalledMask & bit(module)));
}

bool ModuleSelection::OkEnabled() const
{
    // OK needs at least one module and at least one group.
    return SelectedMask != 0 && (WithConfiguration || WithProcess);
}

void ModuleSelection::SetModule(int module, bool checked)
{
    if (!ModuleEnabled(module))
        return;
    SelectedMask = checked ? static_cast<std::uint16_t>(SelectedMask | bit(module))
                           : static_cast<std::uint16_t>(SelectedMask & ~bit(module));
}

void ModuleSelection::SelectAllInstalled()
{
    SelectedMask = InstalledMask;
}

// Search results skip the ModuleEnabled check and test only that the address is in range.
void ModuleSelection::ApplySearchResult(int module, bool answered)
{
    if (!validModule(module))
        return;
    SelectedMask = answered ? static_cast<std::uint16_t>(SelectedMask | bit(module))
                            : static_cast<std::uint16_t>(SelectedMask & ~bit(module));
}

int ModuleSelection::SearchFinishedTextId() const
{
    return SelectedMask != 0 ? job_text::SearchFoundModules : job_text::SearchFoundNothing;
}

void ModuleSelection::Confirm(CRV6200_Document& doc)
{
    // An existing installation is left as it is, and OK then only accepts the selection.
    if (InstalledMask != 0)
        return;
    InstalledMask = SelectedMask;
    doc.SetInstalledModules(InstalledMask);
    doc.CommitInstallation();
    // teachInstallation gets the same mask that was just set, so the installed modules learn
    // exactly the new installation.
    teachInstallation(doc, InstalledMask);
}

std::uint16_t BeginModuleInstallation(CRV6200_Document& doc)
{
    const std::uint16_t remembered = doc.EditedInstalledModules;
    // While no installation was ever committed, editing starts from an empty working mask;
    // otherwise the edited mask stays. In both cases the previous edited mask is returned for
    // Cancel.
    if (doc.InstalledModules == 0)
        doc.EditedInstalledModules = 0;
    return remembered;
}

void CancelModuleInstallation(CRV6200_Document& doc, std::uint16_t remembered)
{
    doc.EditedInstalledModules = remembered;
}

bool MayChangeInstallation(const CRV6200_Document& doc, CAccessCheck& access)
{
    // A new configuration needs no right; otherwise CheckRight decides.
    return doc.NewConfiguration || access.CheckRight(right::Config2);
}

bool CommitModuleInstallation(CRV6200_Document& doc)
{
    doc.CommitInstallation();
    // teachInstallation reads InstalledModules as it stands after CommitInstallation.
    teachInstallation(doc, doc.InstalledModules);
    return doc.ChangedSinceSaved[kConfigGroup] != 0;
}

} // namespace rv
