#pragma once

#include <cstdint>
#include <span>

namespace rv::gui {

// How a page of a parameter sheet is described: one row per control, read by TablePage,
// which builds the widgets, loads and stores them through the record catalogue, asks the
// row's right before every change and runs the entry checks of the edits.

enum class ControlKind {
    Combo,      // value = index of the selected item
    Check,      // value = 0 or 1
    Radio,      // value = index of the checked button; button k has control id id + k
    Edit,       // text, checked while typing, on losing the focus and when the page is left
    UnitLabel,  // "%" or the speed unit of the module (process pages); with a caption it
                // gets a row of its own, else it sits beside the edit before it
};

enum class EntryGrammar { None, Float, Decimal, Digits, Name };

// How an edit shows its value.
enum class ValueFormat { Text, G5, Fixed, Long };

// The check an edit gets when the page is left.
enum class LeaveCheck { None, Range, RangeFixed, RangeInt };

struct ControlRow {
    int id = 0;                      // control id; the widget's object name is "ctl<id>"
    ControlKind kind = ControlKind::Combo;
    int caption = 0;                 // string id of the label or the box's own text
    std::span<const int> items = {}; // string ids of the combo items or radio buttons
    int group = 0;                   // string id of the group box the control sits in
    const char* field = nullptr;     // record field, by its catalogue name
    int index = 0;                   // element of an array field
    int bit = -1;                    // lowest bit of the value within the field; -1: whole
    int bits = 1;                    // width of that bit field
    bool inverted = false;           // a check box whose bit is stored inverted
    std::uint8_t right = 0;          // rights bits asked before any change
    bool disabled = false;           // shown, never enabled

    // Edits only.
    EntryGrammar entry = EntryGrammar::None;
    int entryLimit1 = 0;             // mantissa digits, digits before the point, max digits
    int entryLimit2 = 0;             // exponent digits, digits after the point
    ValueFormat format = ValueFormat::Text;
    int decimals = 0;                // of ValueFormat::Fixed and LeaveCheck::RangeFixed
    bool percent = false;            // shown as stored / PercentFactor[0]
    int fieldName = 0;               // string id of the name in the error box's caption
    LeaveCheck leave = LeaveCheck::None;
    double min = 0.0;                // leave range; divided by PercentFactor[0] when percent
    double max = 0.0;
    int leaveFieldName = 0;          // name for the leave check, when it differs
};

struct PageTable {
    std::span<const ControlRow> rows;
    // Group boxes (by their string id) that begin a new column; none: one column of boxes.
    std::span<const int> newColumnAt = {};
    // Leaving any G5 edit rewrites every G5 edit of the page, so that a text left unformatted
    // while a box was showing is tidied with the rest.
    bool rewriteAllG5 = false;
};

} // namespace rv::gui
