/*
 * Builds the System Settings page from a table: the machine-factor radio, the configuration name,
 * the converter and relay checks with their type combos, the disabled micro-terminal box, and
 * sixteen permissible-address boxes. After TablePage has created the widgets, the constructor
 * disables the Individual radio button, adds a fixed, ticked and disabled input-card box, and
 * moves the address boxes into a grid of two rows of eight. applyRules shows each card's type
 * combo only while that card's box is ticked.
 */
#include "gui/sheets/pages/ConfigPages.h"

#include "core/access/AccessCheck.h"
#include "core/entry/EntryStrings.h"
#include "core/print/PrintStrings.h"
#include "gui/platform/UiText.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/sheets/pages/ConfigPageStrings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace rv::gui::pages {

namespace {

namespace c = config_page_text;
namespace p = print_text;

enum : int {
    // kIndividual is the second button of the kMachineFactor radio, looked up by object name in
    // the constructor.
    kMachineFactor = 1001,
    kIndividual = 1002,
    kInputCardType = 1005,
    kConverter = 1006,
    kConverterType = 1007,
    kRelay = 1008,
    kRelayType = 1009,
};

constexpr int kFactorItems[] = {c::GlobalFactor, c::IndividualFactor};
constexpr int kInputCardItems[] = {p::InputCardType0, p::InputCardType0 + 1, p::InputCardType0 + 2};
constexpr int kConverterItems[] = {p::ConverterType0};
constexpr int kRelayItems[] = {p::RelayCardType0};

constexpr ControlRow addressRow(int k)
{
    // Address 0 uses id 10068, while addresses 1 to 15 use 10050 to 10064. Addresses 0 to 7 go to
    // the Low byte and 8 to 15 to the High byte, at bit k % 8. For example, k = 9 gives id 10058,
    // High byte, bit 1.
    return {.id = k == 0 ? 10068 : 10049 + k,
            .kind = ControlKind::Check,
            .caption = c::Address0 + k,
            .group = p::PermissibleAddresses,
            .field = k < 8 ? "PermissibleAddressesLow" : "PermissibleAddressesHigh",
            .bit = k % 8,
            .right = right::Config1};
}

// The second relay card is not offered: its box and type stay hidden, and a hidden control
// that is never changed has nothing to store.
constexpr ControlRow kRows[] = {
    {.id = kMachineFactor, .kind = ControlKind::Radio, .caption = entry_text::MachineFactor,
     .items = kFactorItems, .field = "ModuleConstruction", .bit = 0, .right = right::Config1},
    {.id = 1003, .kind = ControlKind::Edit, .caption = entry_text::ConfigurationName,
     .field = "ConfigurationName", .right = right::Config0, .entry = EntryGrammar::Name,
     .entryLimit1 = 8},
    {.id = kInputCardType, .kind = ControlKind::Combo, .caption = sheet_text::TypeLabel,
     .items = kInputCardItems, .group = sheet_text::InputCardLabel, .field = "InputCardType",
     .right = right::Config1},
    {.id = kConverter, .kind = ControlKind::Check, .caption = p::Converter,
     .group = p::Converter, .field = "ModuleConstruction", .bit = 1, .right = right::Config1},
    {.id = kConverterType, .kind = ControlKind::Combo, .caption = sheet_text::TypeLabel,
     .items = kConverterItems, .group = p::Converter, .field = "ConverterSettings", .bit = 0,
     .bits = 2, .right = right::Config1},
    {.id = kRelay, .kind = ControlKind::Check, .caption = p::Relay, .group = p::Relay,
     .field = "ModuleConstruction", .bit = 2, .right = right::Config1},
    {.id = kRelayType, .kind = ControlKind::Combo, .caption = sheet_text::TypeLabel,
     .items = kRelayItems, .group = p::Relay, .field = "RelayCardType", .right = right::Config1},
    {.id = 1012, .kind = ControlKind::Check, .caption = p::MicroTerminal,
     .field = "ModuleConstruction", .bit = 4, .right = right::Config1, .disabled = true},
    addressRow(0), addressRow(1), addressRow(2), addressRow(3),
    addressRow(4), addressRow(5), addressRow(6), addressRow(7),
    addressRow(8), addressRow(9), addressRow(10), addressRow(11),
    addressRow(12), addressRow(13), addressRow(14), addressRow(15),
};

constexpr PageTable kTable{kRows};

} // namespace

ConfigSystemSettingsPage::ConfigSystemSettingsPage(SheetContext& context, std::uint8_t module)
    : TablePage(context, module, kTable)
{
    // Widgets are found by the object name "ctl<id>". If no such child exists, nothing is
    // disabled.
    if (auto* individual = findChild<QWidget*>(QStringLiteral("ctl%1").arg(kIndividual)))
        individual->setEnabled(false);

    // The input card is always fitted: its box is shown ticked and cannot be cleared, and the
    // record has no place for it.
    auto* inputCard = new QCheckBox(uiText(sheet_text::InputCardLabel), this);
    // The object name follows the same "ctl<id>" pattern. Id 1004 has no row in kRows, so nothing
    // is loaded into or stored from it.
    inputCard->setObjectName(QStringLiteral("ctl1004"));
    inputCard->setAccessibleName(inputCard->text());
    inputCard->setChecked(true);
    inputCard->setEnabled(false);
    // The box is inserted only if the type combo sits in a group box with a form layout. Row 0
    // puts it above the Type combo.
    if (auto* box = qobject_cast<QGroupBox*>(control(kInputCardType)->parentWidget()))
        if (auto* form = qobject_cast<QFormLayout*>(box->layout()))
            form->insertRow(0, inputCard);

    // Sixteen addresses in one column make the sheet taller than many screens: two rows of
    // eight, in the order of the tab key.
    if (auto* box = qobject_cast<QGroupBox*>(control(addressRow(0).id)->parentWidget())) {
        // The old layout must be deleted first, because a widget holds only one layout. Deleting a
        // layout leaves its widgets alive for the grid to take.
        delete box->layout();
        auto* grid = new QGridLayout(box);
        // The row is k / 8 and the column is k % 8. For example, address 11 goes to row 1, column
        // 3.
        for (int k = 0; k < 16; ++k)
            grid->addWidget(control(addressRow(k).id), k / 8, k % 8);
    }
}

void ConfigSystemSettingsPage::onSelectionChanged(const ControlRow& row)
{
    // Only the two card boxes affect visibility.
    if (row.id == kConverter || row.id == kRelay)
        applyRules();
}

void ConfigSystemSettingsPage::applyRules()
{
    // Ticking Converter (1) shows its type combo, and unticking hides it. Relay works the same
    // way.
    setRowVisible(kConverterType, selection(kConverter) == 1);
    setRowVisible(kRelayType, selection(kRelay) == 1);
}

} // namespace rv::gui::pages
