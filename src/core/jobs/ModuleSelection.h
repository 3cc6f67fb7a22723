#pragma once

#include <cstdint>
#include <string>

namespace rv {

class CRV6200_Document;

// The state and rules of the module selection used by reading and writing: which modules and
// groups are proposed, which boxes may be ticked, when OK is possible, and what OK does when
// no installation has been defined yet.
class ModuleSelection {
public:
    // Every installed module, both groups.
    static ModuleSelection ForRead(const CRV6200_Document& doc);
    // The modules and groups not written since they changed.
    static ModuleSelection ForWrite(const CRV6200_Document& doc);

    std::string Caption;
    std::string Comment;
    bool WithConfiguration = true;
    bool WithProcess = true;
    std::uint16_t SelectedMask = 0;
    std::uint16_t InstalledMask = 0; // 0: no installation defined

    bool ModuleEnabled(int module) const;
    // Without an installation the "select all" button searches it instead.
    bool SearchOffered() const { return InstalledMask == 0; }
    bool OkEnabled() const;

    void SetModule(int module, bool checked);
    void SelectAllInstalled();
    void ApplySearchResult(int module, bool answered);
    // Status text after a search: modules found, or define by hand.
    int SearchFinishedTextId() const;

    // OK. Without an installation the selection becomes it: committed, every selected
    // module's installation copy and password codes set, the unwritten bits of the others
    // dropped (nothing of theirs can be written).
    void Confirm(CRV6200_Document& doc);
};

class CAccessCheck;

// "Modules Installed" on opening: the working installation it starts from (none while no
// installation was ever committed). Returns the value to restore on Cancel.
std::uint16_t BeginModuleInstallation(CRV6200_Document& doc);
void CancelModuleInstallation(CRV6200_Document& doc, std::uint16_t remembered);
// A box of the installation may change: always in a new configuration, else with the right
// to change the installation (the person may be asked for a password).
bool MayChangeInstallation(const CRV6200_Document& doc, CAccessCheck& access);

// The installation as "Modules Installed" commits it: each installed module learns the
// installation and the current password codes; modules left out have nothing to write any
// more. Returns whether the configuration now has unsaved changes.
bool CommitModuleInstallation(CRV6200_Document& doc);

} // namespace rv
