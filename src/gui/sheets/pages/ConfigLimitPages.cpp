/*
 * Defines two table-driven pages, Limit Control and Limit Time Control, for four limits each.
 * Per-limit widget ids live in kLimitIds and kTimeIds, and rows are built by constexpr helpers and
 * macros. On both pages, the mode, table, LED, use, function and edge rows are single bits of the
 * same LimitModeBits byte for each limit. When the driving combo of limit 1 to 3 changes,
 * onSelectionChanged re-runs applyRules. That shows the input matching the Control choice, or
 * enables the time rows while the limit is Used. Storing Limit Control then applies
 * LimitConsistency's minimum-pulse rule to the document.
 */
#include "gui/sheets/pages/ConfigPages.h"

#include "core/access/AccessCheck.h"
#include "core/entry/EntryStrings.h"
#include "core/model/LimitConsistency.h"
#include "core/print/PrintStrings.h"
#include "gui/sheets/pages/ConfigPageStrings.h"

#include <array>

namespace rv::gui::pages {

namespace {

namespace c = config_page_text;
namespace p = print_text;

// k runs from 0 to 3, giving the "Limit 1" to "Limit 4" group captions.
constexpr int limitGroup(int k) { return c::Limit1 + k; }

// ---- Limit Control -----------------------------------------------------------------------

struct LimitControlIds {
    // These are the widget ids of one limit's rows. Limit 4 has 0 for speedInput because no
    // speed-input row is built for it.
    int control, speedInput, comparatorInput, mode, table, led;
};
constexpr std::array<LimitControlIds, 4> kLimitIds{{
    {1312, 1304, 1303, 1305, 1310, 1306},
    {1313, 1315, 1314, 1316, 1318, 1317},
    {1323, 1326, 1325, 1327, 1329, 1328},
    {1324, 0, 1336, 1338, 1340, 1339},
}};

// These are the combo indices of kControlItems, which applyRules compares against the selection.
enum : int { kNone = 0, kSpeedMonitor = 1, kComparator = 2 };

constexpr int kControlItems[] = {c::None, c::SpeedMonitor, p::Comparator};
constexpr int kSpeedInputItems[] = {c::None, c::F1, c::F1 + 1, c::F1 + 2, c::F1 + 3};
constexpr int kComparatorItems[] = {c::None,         c::AbsolutA,     c::AbsolutA + 1,
                                    c::AbsolutA + 2, c::AbsolutA + 3, c::AbsolutA + 4};
constexpr int kNormalInverse[] = {p::Normal, p::Inverse};
constexpr int kTables[] = {p::Table0, p::Table1};

// Maps a combo's index to bit `bit` of LimitModeBits byte k. `needs` is the access right required
// to change it.
constexpr ControlRow modeBitRow(int k, int id, int caption, const std::span<const int> items,
                                int bit, std::uint8_t needs)
{
    return {.id = id, .kind = ControlKind::Combo, .caption = caption, .items = items,
            .group = limitGroup(k), .field = "LimitModeBits", .index = k, .bit = bit,
            .right = needs};
}

// Limits 1 to 3 choose their control; limit 4 is always a comparator, so its Control is shown
// for symmetry but never stored.
constexpr ControlRow controlRow(int k)
{
    // For limit 4 (k = 3) the field is null and the row is disabled, so its Control is neither
    // stored nor editable.
    return {.id = kLimitIds[k].control, .kind = ControlKind::Combo, .caption = p::Control,
            .items = kControlItems, .group = limitGroup(k),
            .field = k < 3 ? "LimitControlMode" : nullptr, .index = k,
            .right = right::Config1, .disabled = k == 3};
}

constexpr ControlRow speedInputRow(int k)
{
    return {.id = kLimitIds[k].speedInput, .kind = ControlKind::Combo,
            .caption = c::SpeedMonitorInput, .items = kSpeedInputItems, .group = limitGroup(k),
            .field = "LimitInput", .index = k, .right = right::Config1};
}

constexpr ControlRow comparatorRow(int k)
{
    // Limits 1 to 3 use LimitFunction at their own index. Limit 4 has its own field,
    // Limit4Function, at index 0.
    return {.id = kLimitIds[k].comparatorInput, .kind = ControlKind::Combo,
            .caption = c::ComparatorInput, .items = kComparatorItems, .group = limitGroup(k),
            .field = k < 3 ? "LimitFunction" : "Limit4Function", .index = k < 3 ? k : 0,
            .right = right::Config1};
}

// Mode uses bit 5, table bit 0 and LED bit 1. Mode and LED require right::Config0, while the table
// requires Config1 like the rest of the page.
#define RV_LIMIT_ROWS(k)                                                                     \
    modeBitRow(k, kLimitIds[k].mode, p::Mode, kNormalInverse, 5, right::Config0),            \
        modeBitRow(k, kLimitIds[k].table, p::Table, kTables, 0, right::Config1),             \
        modeBitRow(k, kLimitIds[k].led, p::Led, kNormalInverse, 1, right::Config0)

// Limit 4 has no speed-input row, so the table holds six rows for each of limits 1 to 3 and five
// for limit 4: 23 in all.
constexpr ControlRow kLimitRows[] = {
    controlRow(0), speedInputRow(0), comparatorRow(0), RV_LIMIT_ROWS(0),
    controlRow(1), speedInputRow(1), comparatorRow(1), RV_LIMIT_ROWS(1),
    controlRow(2), speedInputRow(2), comparatorRow(2), RV_LIMIT_ROWS(2),
    controlRow(3), comparatorRow(3), RV_LIMIT_ROWS(3),
};
#undef RV_LIMIT_ROWS

// Limits 1 and 2 beside limits 3 and 4: four boxes in one column are too tall a sheet.
constexpr int kLimitColumns[] = {limitGroup(2)};

// The column break falls at the Limit 3 group, so limits 3 and 4 start the second column.
constexpr PageTable kLimitTable{.rows = kLimitRows, .newColumnAt = kLimitColumns};

// ---- Limit Time Control ------------------------------------------------------------------

struct TimeControlIds {
    int use, function, time, edge;
};
constexpr std::array<TimeControlIds, 4> kTimeIds{{
    {1351, 1352, 1354, 1355},
    {1356, 1357, 1358, 1359},
    {1360, 1361, 1362, 1363},
    {1364, 1365, 1366, 1367},
}};

// Index 0 is Used, and applyRules tests the selection against 0.
constexpr int kUseItems[] = {p::Used, c::NotUsed};
constexpr int kFunctionItems[] = {p::OneShot, p::FlipFlop};
constexpr int kEdgeItems[] = {p::Positive, p::Negative};

// On this page, all of limit 4's bit rows are disabled.
constexpr ControlRow timeBitRow(int k, int id, int caption, std::span<const int> items, int bit)
{
    return {.id = id, .kind = ControlKind::Combo, .caption = caption, .items = items,
            .group = limitGroup(k), .field = "LimitModeBits", .index = k, .bit = bit,
            .right = right::Config1, .disabled = k == 3};
}

// Limit 4 has no time of its own: the box is shown, empty and disabled.
constexpr ControlRow timeRow(int k)
{
    // For limit 4 the field is null, so the edit has nothing to load or store.
    return {.id = kTimeIds[k].time, .kind = ControlKind::Edit, .caption = p::Time,
            .group = limitGroup(k), .field = k < 3 ? "LimitTime" : nullptr, .index = k,
            .right = right::Config1, .disabled = k == 3, .entry = EntryGrammar::Digits,
            .entryLimit1 = 2, .format = ValueFormat::Long};
}

// Use takes bit 4, function bit 3 and edge bit 2. Together with bits 0, 1 and 5 from the Limit
// Control page, the two pages fill bits 0 to 5 of each LimitModeBits byte without overlap.
#define RV_TIME_ROWS(k)                                                                      \
    timeBitRow(k, kTimeIds[k].use, p::TimeControl, kUseItems, 4),                            \
        timeBitRow(k, kTimeIds[k].function, p::Function, kFunctionItems, 3), timeRow(k),     \
        timeBitRow(k, kTimeIds[k].edge, p::Edge, kEdgeItems, 2)

constexpr ControlRow kTimeRows[] = {RV_TIME_ROWS(0), RV_TIME_ROWS(1), RV_TIME_ROWS(2),
                                    RV_TIME_ROWS(3)};
#undef RV_TIME_ROWS

// This page reuses the same column break as Limit Control.
constexpr PageTable kTimeTable{.rows = kTimeRows, .newColumnAt = kLimitColumns};

} // namespace

ConfigLimitControlPage::ConfigLimitControlPage(SheetContext& context, std::uint8_t module)
    : TablePage(context, module, kLimitTable)
{
}

void ConfigLimitControlPage::onSelectionChanged(const ControlRow& row)
{
    // Only limits 1 to 3 are checked, because limit 4's Control is disabled.
    for (int k = 0; k < 3; ++k)
        if (row.id == kLimitIds[k].control)
            applyRules();
}

// Limit 4's comparator row is never hidden here.
void ConfigLimitControlPage::applyRules()
{
    for (int k = 0; k < 3; ++k) {
        const int control = selection(kLimitIds[k].control);
        // For example, Control = Speed Monitor (1) shows the speed input and hides the comparator
        // input. None (0) hides both.
        setRowVisible(kLimitIds[k].speedInput, control == kSpeedMonitor);
        setRowVisible(kLimitIds[k].comparatorInput, control == kComparator);
    }
}

void ConfigLimitControlPage::StoreToParameters(CConfig& config, CProcess& process)
{
    // The base store runs first, so the pulse rule sees the values just taken from the page.
    TablePage::StoreToParameters(config, process);
    // A limit that became a speed monitor may now count too few pulses for its set point;
    // the sheet warns after OK while the module is marked.
    LimitConsistency::ApplyMinimumPulseRule(context().document, module());
}

ConfigLimitTimeControlPage::ConfigLimitTimeControlPage(SheetContext& context,
                                                       std::uint8_t module)
    : TablePage(context, module, kTimeTable)
{
}

void ConfigLimitTimeControlPage::onSelectionChanged(const ControlRow& row)
{
    // Limit 4's Use row is disabled, so only limits 1 to 3 can change it.
    for (int k = 0; k < 3; ++k)
        if (row.id == kTimeIds[k].use)
            applyRules();
}

void ConfigLimitTimeControlPage::applyRules()
{
    for (int k = 0; k < 3; ++k) {
        // Choosing Not Used (index 1) disables function, time and edge. Limit 4's rows stay
        // disabled through the table.
        const bool used = selection(kTimeIds[k].use) == 0;
        setRowEnabled(kTimeIds[k].function, used);
        setRowEnabled(kTimeIds[k].time, used);
        setRowEnabled(kTimeIds[k].edge, used);
    }
}

} // namespace rv::gui::pages
