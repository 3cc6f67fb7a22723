/*
 * Builds the System Definitions page: inverted check boxes over bytes 0 to 3 of SystemDefinitions,
 * plus a Major/Max radio stored at byte 3, bit 4. onSelectionChanged makes each single fault
 * condition and its combined "1 and 2" condition exclude each other, by clearing the other boxes
 * with their signals blocked. Changes to the dynamic monitor 1 box or the radio re-run applyRules,
 * which decides whether "3 of 3" is shown. Every change ends with takeControls.
 */
#include "gui/sheets/pages/ConfigPages.h"

#include "core/access/AccessCheck.h"
#include "core/print/PrintStrings.h"
#include "gui/sheets/pages/ConfigPageStrings.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace rv::gui::pages {

namespace {

namespace c = config_page_text;
namespace p = print_text;

// These are the ids of the rows that onSelectionChanged and applyRules act on.
enum : int {
    kFaultSupply1 = 1112,
    kFaultSupply2 = 1113,
    kFaultSupply1And2 = 1114,
    kFaultMonitor1 = 1115,
    kFaultMonitor2 = 1116,
    kFaultMonitor1And2 = 1117,
    kMonitor1Dynamic = 1119,
    // The radio buttons have ids 1122 and 1123, and kSelection is the row id the table and
    // selection() use.
    kSelection = 1122, // "Major" 1122, "Max" 1123
    kThreeOfThree = 1125,
};

// All boxes but the selection are ticked while their bit is clear.
constexpr ControlRow box(int id, int caption, int group, int byte, int bit)
{
    // The inverted flag applies to every row built here. Only the selection row is written out in
    // full without it.
    return {.id = id,
            .kind = ControlKind::Check,
            .caption = caption,
            .group = group,
            .field = "SystemDefinitions",
            .index = byte,
            .bit = bit,
            .inverted = true,
            .right = right::Config1};
}

constexpr int kSelectionItems[] = {p::Major, p::Max};

// Used bits are 0 to 6 of byte 0, 0 to 1 of byte 1, 0 to 7 of byte 2, and 0 to 5 of byte 3. The
// monitor boxes take the TermMonitor1 and TermMonitor2 print texts as their group.
constexpr ControlRow kRows[] = {
    box(1105, p::TermSystem, c::SystemOkGroup, 0, 4),
    box(1106, p::TermSupply, c::SystemOkGroup, 0, 5),
    box(1107, p::TermMonitor, c::SystemOkGroup, 0, 6),
    box(1101, p::TermSystem, c::ModulOkGroup, 0, 0),
    box(1102, p::TermSupply, c::ModulOkGroup, 0, 1),
    box(1108, p::TermMonitor, c::ModulOkGroup, 0, 2),
    box(1104, p::TermTwoOfThree, c::ModulOkGroup, 0, 3),
    box(1109, p::TermSupply1, c::SupplyOkGroup, 1, 0),
    box(1110, p::TermSupply2, c::SupplyOkGroup, 1, 1),
    box(1111, p::TermSystem, c::FaultGroup, 2, 0),
    box(kFaultSupply1, p::TermSupply1, c::FaultGroup, 2, 1),
    box(kFaultSupply2, p::TermSupply2, c::FaultGroup, 2, 2),
    box(kFaultSupply1And2, p::TermSupply1And2, c::FaultGroup, 2, 3),
    box(kFaultMonitor1, p::TermMonitor1, c::FaultGroup, 2, 4),
    box(kFaultMonitor2, p::TermMonitor2, c::FaultGroup, 2, 5),
    box(kFaultMonitor1And2, p::TermMonitor1And2, c::FaultGroup, 2, 6),
    box(1124, p::TermTwoOfThree, c::FaultGroup, 2, 7),
    {.id = kSelection, .kind = ControlKind::Radio, .caption = c::SelectionLabel,
     .items = kSelectionItems, .group = c::MonitorAndGroup, .field = "SystemDefinitions",
     .index = 3, .bit = 4, .right = right::Config1},
    box(1118, p::Static, p::TermMonitor1, 3, 0),
    box(kMonitor1Dynamic, p::Dynamic, p::TermMonitor1, 3, 1),
    box(kThreeOfThree, p::ThreeOfThree, p::TermMonitor1, 3, 5),
    box(1120, p::Static, p::TermMonitor2, 3, 2),
    box(1121, p::Dynamic, p::TermMonitor2, 3, 3),
};

// The conditions, the fault conditions and the monitors, each in a column of its own.
constexpr int kColumns[] = {c::FaultGroup, c::MonitorAndGroup};

constexpr PageTable kTable{.rows = kRows, .newColumnAt = kColumns};

} // namespace

ConfigSystemDefinitionsPage::ConfigSystemDefinitionsPage(SheetContext& context,
                                                         std::uint8_t module)
    : TablePage(context, module, kTable)
{
}

void ConfigSystemDefinitionsPage::clear(int id)
{
    // The QSignalBlocker blocks the box's signals for this scope, so the clear raises no change
    // signal of its own.
    auto* box = qobject_cast<QCheckBox*>(control(id));
    const QSignalBlocker quiet(box);
    box->setChecked(false);
}

void ConfigSystemDefinitionsPage::onSelectionChanged(const ControlRow& row)
{
    // A value of 1 means the box is ticked on screen, not that the stored bit is set.
    const bool checked = selection(row.id) == 1;
    switch (row.id) {
    // Ticking Supply 1 or Supply 2 clears "Supply 1 and 2". Unticking changes nothing else.
    case kFaultSupply1:
    case kFaultSupply2:
        if (checked)
            clear(kFaultSupply1And2);
        break;
    case kFaultSupply1And2:
        // Ticking "Supply 1 and 2" clears both single supply boxes.
        if (checked) {
            clear(kFaultSupply1);
            clear(kFaultSupply2);
        }
        break;
    case kFaultMonitor1:
    case kFaultMonitor2:
        if (checked)
            clear(kFaultMonitor1And2);
        break;
    case kFaultMonitor1And2:
        if (checked) {
            clear(kFaultMonitor1);
            clear(kFaultMonitor2);
        }
        break;
    // Both rows feed the "3 of 3" visibility rule.
    case kMonitor1Dynamic:
    case kSelection:
        applyRules();
        break;
    default:
        break;
    }
    // This runs for every change, including rows with no rule and boxes cleared above.
    takeControls();
}

void ConfigSystemDefinitionsPage::applyRules()
{
    // "3 of 3" is shown only while Dynamic is ticked and Major (index 0) is chosen. Choosing Max
    // hides it even if Dynamic stays ticked.
    setRowVisible(kThreeOfThree, selection(kMonitor1Dynamic) == 1 && selection(kSelection) == 0);
}

} // namespace rv::gui::pages
