/*
 * Defines constant control tables for three parameter pages: rotation direction combos, binary
 * input combos, and the sensor monitor's speed deviation edit with its unit label. Each row gives
 * a control id, kind, caption, item list, the stored field and its index, and the right it needs;
 * the three exported PageTable objects are built from these arrays.
 */
#include "gui/sheets/pages/ParameterPages.h"

#include "core/access/AccessCheck.h"
#include "core/entry/EntryStrings.h"
#include "gui/sheets/SheetStrings.h"

namespace rv::gui::pages {

namespace {

namespace t = sheet_text;

// The three direction choices are consecutive text ids from DirectionNone, and every direction
// combo shares this one list.
constexpr int kDirectionItems[] = {t::DirectionNone, t::DirectionNone + 1, t::DirectionNone + 2};

// Row k (0..2) gets id 1601 + k and caption StandardDirection + k, and edits element k of
// RotationDirection; for example, k = 2 gives id 1603.
constexpr ControlRow directionRow(int k)
{
    return {.id = 1601 + k,
            .kind = ControlKind::Combo,
            .caption = t::StandardDirection + k,
            .items = kDirectionItems,
            .field = "RotationDirection",
            .index = k,
            .right = right::Config1};
}

constexpr ControlRow kDirectionRows[] = {directionRow(0), directionRow(1), directionRow(2)};

// The nine binary functions are consecutive text ids from BinaryFunction0, and all six input
// combos share this list.
constexpr int kBinaryItems[] = {
    t::BinaryFunction0,     t::BinaryFunction0 + 1, t::BinaryFunction0 + 2,
    t::BinaryFunction0 + 3, t::BinaryFunction0 + 4, t::BinaryFunction0 + 5,
    t::BinaryFunction0 + 6, t::BinaryFunction0 + 7, t::BinaryFunction0 + 8};

// Row k (0..5) gets id 1501 + k and caption BinaryInput1 + k, and edits element k of BinaryInput;
// the last row is id 1506.
constexpr ControlRow binaryRow(int k)
{
    return {.id = 1501 + k,
            .kind = ControlKind::Combo,
            .caption = t::BinaryInput1 + k,
            .items = kBinaryItems,
            .field = "BinaryInput",
            .index = k,
            .right = right::Config1};
}

constexpr ControlRow kBinaryRows[] = {binaryRow(0), binaryRow(1), binaryRow(2),
                                      binaryRow(3), binaryRow(4), binaryRow(5)};

// The deviation is a float entry of 5 mantissa and 2 exponent digits, shown in percent, and must
// lie in 1e-7..9.9999e7 when the edit is left; the unit label row 10023 has no field.
constexpr ControlRow kSensorMonitorRows[] = {
    {.id = 2551,
     .kind = ControlKind::Edit,
     .caption = t::SpeedDeviationLabel,
     .field = "SpeedDeviation",
     .right = right::Process1,
     .entry = EntryGrammar::Float,
     .entryLimit1 = 5,
     .entryLimit2 = 2,
     .format = ValueFormat::G5,
     .percent = true,
     .fieldName = entry_text::SpeedDeviation,
     .leave = LeaveCheck::Range,
     .min = 1e-7,
     .max = 9.9999e7},
    {.id = 10023, .kind = ControlKind::UnitLabel},
};

} // namespace

const PageTable ConfigDirection{kDirectionRows};
const PageTable ConfigBinaryInputs{kBinaryRows};
const PageTable ProcessSensorMonitor{kSensorMonitorRows};

} // namespace rv::gui::pages
