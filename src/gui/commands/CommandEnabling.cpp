/*
 * Decides from a CommandState whether one command id is enabled. Each named command has its own
 * rule built from three derived conditions. The configuration and process sheet ranges also need
 * IsSheetAvailable, and any other id is enabled.
 */
#include "gui/commands/CommandEnabling.h"

#include "gui/commands/CommandIds.h"
#include "gui/sheets/SheetTable.h"

namespace rv::gui {

bool IsCommandEnabled(int id, const CommandState& s)
{
    // Idle means neither a transfer nor an acquisition is running; installed means at least one
    // bit of the module mask is set.
    const bool idle = !s.transferActive && !s.acquisitionRunning;
    const bool installed = s.installedModules != 0;
    const bool link = s.interfaceSelected;

    switch (id) {
    case cmd::FileNew:
    case cmd::FileOpen:
    case cmd::ModuleInstallation:
    case cmd::SettingsInterface:
        return idle;
    case cmd::FileSave:
        return s.modified;
    case cmd::FilePrint:
    case cmd::FilePrintPreview:
    case cmd::FileExportPdf:
        return installed;
    case cmd::StartAcquisition:
    case cmd::ReadParameters:
        return link && idle;
    case cmd::StopAcquisition:
        // Stop is offered only while an acquisition runs without a transfer, so StartAcquisition
        // and StopAcquisition are never enabled together.
        return link && !s.transferActive && s.acquisitionRunning;
    case cmd::WriteParameters:
    case cmd::CompareWithDevice:
        return installed && link && idle;
    case cmd::CompareWithFile:
        return installed && idle;
    case cmd::ModuleCommand:
    case cmd::ModuleStatus:
    case cmd::DeviceInfo:
        return link && !s.transferActive;
    case cmd::ReferenceCalibration:
    case cmd::AnalogOutputCalibration:
        return s.calibrationUnlocked && link && idle;
    case cmd::SerialNumber:
        return s.serialNumberUnlocked && link && idle;
    case cmd::ModuleAddress:
        // The module address needs only its unlock, neither a link nor idleness.
        return s.moduleAddressUnlocked;
    case cmd::ParameterInitialisation:
        return s.initialisationUnlocked && link && idle;
    case cmd::PreviousModule:
        return !s.isFirstModule && !s.switchPending;
    case cmd::NextModule:
        return !s.isLastModule && !s.switchPending;
    default:
        break;
    }
    // The sheets are matched by two id ranges, so their ids must stay contiguous between the range
    // bounds.
    if ((id >= cmd::ConfigSystemSettings && id <= cmd::ConfigSwitches)
        || (id >= cmd::ProcessSystemSettings && id <= cmd::ParameterEnable))
        return installed && idle && IsSheetAvailable(id);
    return true;
}

} // namespace rv::gui
