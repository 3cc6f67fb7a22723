/*
 * Defines two configuration pages purely as tables, with no page class of their own. Relay Control
 * has seven combos, one per byte of RelayControl, split between a motherboard group and an
 * auxiliary group. Switches has eight combos, one per byte of Switches, for the measurements, the
 * function output, the maximum-value memory and the frequency outputs. Both tables are exported as
 * ConfigRelayControl and ConfigSwitches.
 */
#include "gui/sheets/pages/ConfigPages.h"

#include "core/access/AccessCheck.h"
#include "core/print/PrintStrings.h"
#include "gui/sheets/pages/ConfigPageStrings.h"

#include <array>

namespace rv::gui::pages {

namespace {

namespace c = config_page_text;
namespace p = print_text;

// ---- Relay Control -----------------------------------------------------------------------

// Every relay's list starts with its own default function, then the same seventeen signals.
constexpr std::array<int, 18> relayItems(int first)
{
    // Index 0 holds the relay's default signal, and indices 1 to 17 hold RelaySignal0 + 1 to
    // RelaySignal0 + 17. For example, relayItems(kLimit1) puts RelaySignal0 + 9 at index 0 and
    // again at index 9.
    std::array<int, 18> items{};
    items[0] = first;
    for (int i = 1; i < 18; ++i)
        items[static_cast<std::size_t>(i)] = p::RelaySignal0 + i;
    return items;
}

// The four limit signals sit at offsets 9, 10, 16 and 17 among the relay signals.
constexpr int kLimit1 = p::RelaySignal0 + 9;
constexpr int kLimit2 = p::RelaySignal0 + 10;
constexpr int kLimit3 = p::RelaySignal0 + 16;
constexpr int kLimit4 = p::RelaySignal0 + 17;

constexpr auto kRelayItems1 = relayItems(kLimit1);
constexpr auto kRelayItems2 = relayItems(kLimit2);
constexpr auto kRelayItems3 = relayItems(kLimit3);
constexpr auto kRelayItems4 = relayItems(kLimit4);

constexpr ControlRow relayRow(int byte, int relay, int group, std::span<const int> items)
{
    // The id and the RelayControl byte both follow `byte`, 0 to 6. The caption follows `relay`, so
    // both groups reuse the texts "Relay 1" to "Relay 3".
    return {.id = 1401 + byte, .kind = ControlKind::Combo, .caption = c::Relay1 + relay,
            .items = items, .group = group, .field = "RelayControl", .index = byte,
            .right = right::Config1};
}

// Auxiliary relays 1 to 3 share their lists with motherboard relays 1 to 3. Only the auxiliary
// group has a relay 4, with Limit 4 as its default.
constexpr ControlRow kRelayRows[] = {
    relayRow(0, 0, c::RelayMotherboardGroup, kRelayItems1),
    relayRow(1, 1, c::RelayMotherboardGroup, kRelayItems2),
    relayRow(2, 2, c::RelayMotherboardGroup, kRelayItems3),
    relayRow(3, 0, c::RelayAuxiliaryGroup, kRelayItems1),
    relayRow(4, 1, c::RelayAuxiliaryGroup, kRelayItems2),
    relayRow(5, 2, c::RelayAuxiliaryGroup, kRelayItems3),
    relayRow(6, 3, c::RelayAuxiliaryGroup, kRelayItems4),
};

// ---- Switches ----------------------------------------------------------------------------

constexpr int kFrequencyItems[] = {c::None, c::F1, c::F1 + 1, c::F1 + 2, c::F1 + 3};
// "MajorVoteABC" ... "Accel1" read the same in the main view's function group.
constexpr int kFunctionItems[] = {c::None, p::FunctionOutput0 + 1,  p::FunctionOutput0 + 2,
                                  p::FunctionOutput0 + 3,  p::FunctionOutput0 + 4,
                                  p::FunctionOutput0 + 5,  p::FunctionOutput0 + 6,
                                  p::FunctionOutput0 + 7,  p::FunctionOutput0 + 8,
                                  p::FunctionOutput0 + 9,  p::FunctionOutput0 + 10,
                                  p::FunctionOutput0 + 11, p::FunctionOutput0 + 12,
                                  p::FunctionOutput0 + 13};
// This list stops at AbsolutA + 3, so the MaxMem text (AbsolutA + 4) is not offered for the memory
// itself.
constexpr int kMaxMemoryItems[] = {c::None, c::AbsolutA, c::AbsolutA + 1, c::AbsolutA + 2,
                                   c::AbsolutA + 3};

constexpr ControlRow switchRow(int byte, int caption, int group, std::span<const int> items)
{
    // The ids run from 1701 to 1708, matching Switches bytes 0 to 7.
    return {.id = 1701 + byte, .kind = ControlKind::Combo, .caption = caption, .items = items,
            .group = group, .field = "Switches", .index = byte, .right = right::Config1};
}

// Bytes 0 to 2 are measurements A to C and bytes 5 to 7 are frequency outputs 1 to 3. The function
// output and the max-value memory use their caption as their own group.
constexpr ControlRow kSwitchRows[] = {
    switchRow(0, c::MeasurementA, p::FrequencyMeasurement, kFrequencyItems),
    switchRow(1, c::MeasurementA + 1, p::FrequencyMeasurement, kFrequencyItems),
    switchRow(2, c::MeasurementA + 2, p::FrequencyMeasurement, kFrequencyItems),
    switchRow(3, c::FunctionOutput, c::FunctionOutput, kFunctionItems),
    switchRow(4, p::MaxValueMemory, p::MaxValueMemory, kMaxMemoryItems),
    switchRow(5, c::Output1, c::FrequencyOutput, kFrequencyItems),
    switchRow(6, c::Output1 + 1, c::FrequencyOutput, kFrequencyItems),
    switchRow(7, c::Output1 + 2, c::FrequencyOutput, kFrequencyItems),
};

} // namespace

// These tables are published by name and used without a page subclass.
const PageTable ConfigRelayControl{kRelayRows};
const PageTable ConfigSwitches{kSwitchRows};

} // namespace rv::gui::pages
