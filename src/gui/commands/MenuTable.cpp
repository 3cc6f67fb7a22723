/*
 * Declares the main menu bar and the toolbar as constexpr tables of command ids from CommandIds,
 * with menu texts using '&' before the mnemonic letter. The two accessors return spans over these
 * static arrays, so the spans stay valid for the whole program. Position in an array decides
 * display order, not the id value. A separator is id 0 with empty text, and a RecentFiles entry
 * marks where the recent-file list is inserted.
 */
#include "gui/commands/MenuTable.h"

#include "gui/commands/CommandIds.h"

namespace rv::gui {

namespace {

using K = MenuEntry::Kind;
// A single shared separator value is reused by every menu.
constexpr MenuEntry sep{K::Separator, 0, {}};

// The RecentFiles entry carries FileMru1, the first recent-file id, and has no text of its own.
constexpr MenuEntry kFile[] = {
    {K::Command, cmd::FileNew, "&New"},
    {K::Command, cmd::FileOpen, "&Open..."},
    sep,
    {K::Command, cmd::FileSave, "&Save"},
    {K::Command, cmd::FileSaveAs, "Save &As..."},
    sep,
    {K::Command, cmd::CompareWithFile, "Co&mpare with File..."},
    sep,
    {K::Command, cmd::FilePrint, "&Print..."},
    {K::Command, cmd::FilePrintPreview, "Print Pre&view"},
    {K::Command, cmd::FilePrintSetup, "Printer S&etup..."},
    {K::Command, cmd::FileExportPdf, "Export P&DF..."},
    sep,
    {K::RecentFiles, cmd::FileMru1, {}},
    sep,
    {K::Command, cmd::AppExit, "E&xit"},
};

// The device menu holds both the parameter transfers and "Compare with RV6200...". Its File-menu
// counterpart, "Compare with File...", is in kFile.
constexpr MenuEntry kDevice[] = {
    {K::Command, cmd::PreviousModule, "&Previous Module"},
    {K::Command, cmd::NextModule, "&Next Module"},
    sep,
    {K::Command, cmd::StartAcquisition, "St&art - Read Process Data"},
    {K::Command, cmd::StopAcquisition, "St&op - Read Process Data"},
    sep,
    {K::Command, cmd::ModuleCommand, "&Command..."},
    {K::Command, cmd::ModuleStatus, "&Status..."},
    sep,
    {K::Command, cmd::ReadParameters, "&Read Parameters..."},
    {K::Command, cmd::WriteParameters, "&Write Parameters..."},
    {K::Command, cmd::CompareWithDevice, "Co&mpare with RV6200..."},
    sep,
    {K::Command, cmd::DeviceInfo, "About R&V6200..."},
};

// Switches comes before Rotation Direction here although its id is higher; the array order is what
// the user sees.
constexpr MenuEntry kConfiguration[] = {
    {K::Command, cmd::ConfigSystemSettings, "&System Settings..."},
    {K::Command, cmd::ConfigSystemDefinitions, "System &Definitions..."},
    {K::Command, cmd::ConfigAnalogOutputs, "&Analog Outputs..."},
    {K::Command, cmd::ConfigLimitControl, "&Limit Control..."},
    {K::Command, cmd::ConfigLimitTimeControl, "Limit &Time Control..."},
    {K::Command, cmd::ConfigRelayControl, "R&elay Control..."},
    {K::Command, cmd::ConfigBinaryInputs, "&Binary Inputs..."},
    {K::Command, cmd::ConfigSwitches, "S&witches..."},
    {K::Command, cmd::ConfigRotationDirection, "&Rotation Direction..."},
    sep,
    {K::Command, cmd::ModuleInstallation, "&Module Installation..."},
};

// Password follows Parameter Enable here, while the toolbar shows Parameter Enable but not
// Password.
constexpr MenuEntry kProcess[] = {
    {K::Command, cmd::ProcessSystemSettings, "&System Settings..."},
    {K::Command, cmd::ProcessSensorMonitor, "Sensor &Monitor..."},
    {K::Command, cmd::ProcessAnalogOutputs, "&Analog Outputs..."},
    {K::Command, cmd::ProcessLimitValues, "&Limit Values..."},
    {K::Command, cmd::ProcessTestValues, "&Test Values..."},
    sep,
    {K::Command, cmd::ParameterEnable, "Parameter &Enable..."},
    {K::Command, cmd::Password, "&Password..."},
};

// Parameter Initialisation has no trailing "...", since it acts at once without a dialog.
constexpr MenuEntry kService[] = {
    {K::Command, cmd::ReferenceCalibration, "&Reference Frequency Calibration..."},
    {K::Command, cmd::AnalogOutputCalibration, "&Analog Output Calibration..."},
    {K::Command, cmd::SerialNumber, "Serial &Number..."},
    sep,
    {K::Command, cmd::ModuleAddress, "&Module Address..."},
    sep,
    {K::Command, cmd::ParameterInitialisation, "Parameter &Initialisation"},
};

// Trend Plot and Telegram Monitor use ids from the live data's range, not the 32768 block.
constexpr MenuEntry kView[] = {
    {K::Command, cmd::ViewToolbar, "&Toolbar"},
    {K::Command, cmd::ViewStatusBar, "&Status Bar"},
    {K::Command, cmd::ViewTrendPlot, "T&rend Plot"},
    {K::Command, cmd::ViewTelegramMonitor, "Telegram &Monitor"},
};

constexpr MenuEntry kSettings[] = {
    {K::Command, cmd::SettingsInterface, "&Interface..."},
    {K::Command, cmd::DisplayInterval, "&Display Interval..."},
};

// Help Topics and About are split by a separator.
constexpr MenuEntry kHelp[] = {
    {K::Command, cmd::HelpTopics, "&Help Topics"},
    sep,
    {K::Command, cmd::AppAbout, "&About..."},
};

// Each span takes its size from its array, so adding an entry needs no count to be updated.
constexpr MenuDefinition kMenus[] = {
    {"&File", kFile},
    {"R&V6200", kDevice},
    {"&Configuration", kConfiguration},
    {"&Process", kProcess},
    {"&Service", kService},
    {"&View", kView},
    {"&Settings", kSettings},
    {"&Help", kHelp},
};

// The zeros become gaps. Password, for example, appears in the Process menu but has no button.
constexpr int kToolbar[] = {
    cmd::FileNew, cmd::FileOpen, cmd::FileSave, 0,
    cmd::FilePrint, cmd::FilePrintPreview, 0,
    cmd::PreviousModule, cmd::NextModule, 0,
    cmd::StartAcquisition, cmd::StopAcquisition, 0,
    cmd::ModuleCommand, 0,
    cmd::ReadParameters, cmd::WriteParameters, 0,
    cmd::ProcessSystemSettings, cmd::ProcessSensorMonitor, cmd::ProcessAnalogOutputs,
    cmd::ProcessLimitValues, cmd::ProcessTestValues, cmd::ParameterEnable, 0,
    cmd::DeviceInfo, 0,
    cmd::AppAbout,
};

} // namespace

// The span points into static storage and never dangles.
std::span<const MenuDefinition> MainMenuTable()
{
    return kMenus;
}

std::span<const int> ToolbarCommands()
{
    return kToolbar;
}

} // namespace rv::gui
