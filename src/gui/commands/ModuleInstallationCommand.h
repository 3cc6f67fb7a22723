#pragma once

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;

// "&Module Installation...": the installation dialog on the document's working installation,
// committed with OK (each installed module learns it and the current password codes),
// restored on Cancel.
class ModuleInstallationCommand {
public:
    ModuleInstallationCommand(RV6200_App& app, RV6200_MainFrame& frame);
    ~ModuleInstallationCommand();
    ModuleInstallationCommand(const ModuleInstallationCommand&) = delete;
    ModuleInstallationCommand& operator=(const ModuleInstallationCommand&) = delete;

    // True when the dialog was confirmed with OK.
    bool OnModuleInstallation();
    // The dialog on the working installation; with commit, OK makes it the installation.
    // Cancel restores the working installation. Returns whether OK was pressed.
    bool RunInstallationDialog(bool commit);

private:
    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
};

} // namespace rv::gui
