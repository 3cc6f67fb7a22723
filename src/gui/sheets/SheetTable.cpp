/*
 * Holds the fixed list of sheet commands and answers lookups on it. Each row ties a menu command
 * to its caption string id, its kind, its parameter group, its help topic, the factory that builds
 * its page for a module, and whether a consistency warning follows OK. Parameter pages come either
 * from tablePage, which wraps a static PageTable in a generic TablePage, from rulePage, which
 * constructs a dedicated page class, or from named make functions. FindSheet scans the rows in
 * order, and IsSheetAvailable reads a row's factory to decide whether its command may be enabled.
 */
#include "gui/sheets/SheetTable.h"

#include "core/model/ChangeTracking.h"
#include "gui/commands/CommandIds.h"
#include "gui/help/HelpTopics.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/sheets/TablePage.h"
#include "gui/sheets/pages/ConfigPages.h"
#include "gui/sheets/pages/ParameterPages.h"
#include "gui/sheets/pages/ParameterEnablePage.h"
#include "gui/sheets/pages/ProcessPages.h"
#include "gui/sheets/pages/SystemSettingsPage.h"

namespace rv::gui {

namespace {

namespace t = sheet_text;

// The table is a template argument, so each instantiation is a plain function matching PageFactory
// and can be stored by address in kSheets; the table it names must have static storage, and the
// page keeps a reference to it.
template <const PageTable& Table>
std::unique_ptr<CRV62PropertyPage> tablePage(SheetContext& context, std::uint8_t module)
{
    return std::make_unique<TablePage>(context, module, Table);
}

// Page must be constructible from a SheetContext reference and a module address.
template <class Page>
std::unique_ptr<CRV62PropertyPage> rulePage(SheetContext& context, std::uint8_t module)
{
    return std::make_unique<Page>(context, module);
}

constexpr int kConfig = kConfigGroup;
constexpr int kProcess = kProcessGroup;
constexpr SheetKind P = SheetKind::Parameters;

// The device sheets carry no factory and group -1; only the rows of kind Parameters use makePage.
// Only the Limit Control and Process System Settings rows ask for the warning after OK. FindSheet
// returns the first row with a command, so a duplicated command would hide its later row.
const SheetDescription kSheets[] = {
    {cmd::ConfigSystemSettings, t::ConfigSystemSettingsCaption, P, kConfig, help::ParameterSheets, &rulePage<pages::ConfigSystemSettingsPage>, false},
    {cmd::ConfigSystemDefinitions, t::ConfigSystemDefinitionsCaption, P, kConfig, help::ParameterSheets, &rulePage<pages::ConfigSystemDefinitionsPage>, false},
    {cmd::ConfigAnalogOutputs, t::ConfigAnalogOutputsCaption, P, kConfig, help::ParameterSheets, &rulePage<pages::ConfigAnalogOutputsPage>, false},
    {cmd::ConfigLimitControl, t::ConfigLimitControlCaption, P, kConfig, help::ParameterSheets, &rulePage<pages::ConfigLimitControlPage>, true},
    {cmd::ConfigLimitTimeControl, t::ConfigLimitTimeControlCaption, P, kConfig, help::ParameterSheets, &rulePage<pages::ConfigLimitTimeControlPage>, false},
    {cmd::ConfigRelayControl, t::ConfigRelayCaption, P, kConfig, help::ParameterSheets, &tablePage<pages::ConfigRelayControl>, false},
    {cmd::ConfigBinaryInputs, t::ConfigBinaryInputsCaption, P, kConfig, help::ParameterSheets, &tablePage<pages::ConfigBinaryInputs>, false},
    {cmd::ConfigSwitches, t::ConfigSwitchesCaption, P, kConfig, help::ParameterSheets, &tablePage<pages::ConfigSwitches>, false},
    {cmd::ConfigRotationDirection, t::ConfigDirectionCaption, P, kConfig, help::ParameterSheets, &tablePage<pages::ConfigDirection>, false},
    {cmd::ProcessSystemSettings, t::ProcessSystemSettingsCaption, P, kProcess, help::ParameterSheets, &pages::MakeSystemSettingsPage, true},
    {cmd::ProcessSensorMonitor, t::ProcessSensorMonitorCaption, P, kProcess, help::ParameterSheets, &tablePage<pages::ProcessSensorMonitor>, false},
    {cmd::ProcessAnalogOutputs, t::ProcessAnalogOutputsCaption, P, kProcess, help::ParameterSheets, &pages::MakeAnalogOutputPage, false},
    {cmd::ProcessLimitValues, t::ProcessLimitValuesCaption, P, kProcess, help::ParameterSheets, &pages::MakeLimitValuesPage, false},
    {cmd::ProcessTestValues, t::ProcessTestValuesCaption, P, kProcess, help::ParameterSheets, &pages::MakeTestValuesPage, false},
    {cmd::ParameterEnable, t::ProcessParameterEnableCaption, P, kProcess, help::ParameterSheets, &pages::MakeParameterEnablePage, false},
    {cmd::DeviceInfo, t::AboutCaption, SheetKind::DeviceInfo, -1, help::DeviceSheets, nullptr, false},
    {cmd::ModuleStatus, t::StatusCaption, SheetKind::DeviceStatus, -1, help::DeviceSheets, nullptr, false},
    {cmd::ModuleCommand, t::CommandsCaption, SheetKind::DeviceCommand, -1, help::DeviceSheets, nullptr, false},
};

} // namespace

// The span views the static array, so it stays valid for the whole program run.
std::span<const SheetDescription> SheetDescriptions() { return kSheets; }

// Linear scan in table order; a command with no row gives nullptr.
const SheetDescription* FindSheet(int command)
{
    for (const SheetDescription& s : kSheets)
        if (s.command == command)
            return &s;
    return nullptr;
}

bool IsSheetAvailable(int command)
{
    const SheetDescription* s = FindSheet(command);
    // Traced: an unknown command gives true, as does any device sheet, since its kind is not
    // Parameters; only a Parameters row with a null makePage gives false. Every Parameters row
    // listed above has a factory.
    return !s || s->kind != SheetKind::Parameters || s->makePage != nullptr;
}

} // namespace rv::gui
