/*
 * Builds the Analog Outputs configuration page from a fixed table of twelve rows, four per output:
 * the control source, the time constant, the off-on-deviation check and the output type, each
 * placed in its output's group and handed to TablePage. The constructor then adds a LeaveWatch
 * focus-out filter to the three time-constant edits, so that leaving any one of them makes
 * tidyTimeConstants reformat all three to one decimal. LeaveWatch passes each FocusOut to its
 * callback and still lets the event through to the widget.
 */
#include "gui/sheets/pages/ConfigPages.h"

#include "core/access/AccessCheck.h"
#include "core/entry/DisplayFormat.h"
#include "core/entry/EntryStrings.h"
#include "core/entry/ModalBoxActive.h"
#include "core/entry/TextToNumber.h"
#include "core/print/PrintStrings.h"
#include "gui/sheets/pages/ConfigPageStrings.h"

#include <QEvent>
#include <QLineEdit>

namespace rv::gui::pages {

namespace {

namespace c = config_page_text;
namespace p = print_text;

// The time-constant edits have ids 1204, 1205 and 1206. The rows, the constructor and
// tidyTimeConstants all address them as this base plus the output index, so the three uses must
// stay in step.
constexpr int kFirstTimeConstant = 1204;

// These are the combo indices of the control source: index 0 is None, and indices 1 to 5 are the
// five AbsolutA texts in order.
constexpr int kControlItems[] = {c::None,         c::AbsolutA,     c::AbsolutA + 1,
                                 c::AbsolutA + 2, c::AbsolutA + 3, c::AbsolutA + 4};
// "Current 20mA", "Current 5mA", "Voltage 10V": the calibration dialog names them the same.
constexpr int kOutputItems[] = {7408, 7409, 7410};

// k runs from 0 to 2, giving group ids 7405 to 7407.
constexpr int outputGroup(int k) { return 7405 + k; } // "Analog Output 1" ... "Analog Output 3"

constexpr ControlRow controlRow(int k)
{
    return {.id = 1201 + k, .kind = ControlKind::Combo, .caption = p::Control,
            .items = kControlItems, .group = outputGroup(k), .field = "AnalogControl",
            .index = k, .right = right::Config1};
}

constexpr ControlRow timeConstantRow(int k)
{
    // The value is checked against 0.0 to 9.9 when the field is left, and is shown with one
    // decimal.
    return {.id = kFirstTimeConstant + k, .kind = ControlKind::Edit,
            .caption = entry_text::TimeConstant, .group = outputGroup(k),
            .field = "AnalogTimeConstant", .index = k, .right = right::Config1,
            .entry = EntryGrammar::Decimal, .entryLimit1 = 1, .entryLimit2 = 1,
            .format = ValueFormat::Fixed, .decimals = 1, .leave = LeaveCheck::RangeFixed,
            .min = 0.0, .max = 9.9};
}

// Ticked (the output goes off on a deviation) while the bit is clear; the print-out agrees.
constexpr ControlRow offRow(int k)
{
    // All three outputs share byte 1 of SystemDefinitions and use bits 2, 3 and 4. For example,
    // output 3 (k = 2) uses bit 4. The System Definitions page uses bits 0 and 1 of the same byte.
    return {.id = 10038 + k, .kind = ControlKind::Check, .caption = c::OffDeviation,
            .group = outputGroup(k), .field = "SystemDefinitions", .index = 1, .bit = 2 + k,
            .inverted = true, .right = right::Config1};
}

constexpr ControlRow outputRow(int k)
{
    // Each output type takes a two-bit field of ConverterSettings, starting at bit 2, 4 or 6. For
    // example, k = 2 occupies bits 6 and 7. Bits 0 and 1 belong to the converter type on the
    // System Settings page.
    return {.id = 1207 + k, .kind = ControlKind::Combo, .caption = p::Output,
            .items = kOutputItems, .group = outputGroup(k), .field = "ConverterSettings",
            .bit = 2 * (k + 1), .bits = 2, .right = right::Config1};
}

// Rows are listed output by output, four rows per output.
constexpr ControlRow kRows[] = {
    controlRow(0), timeConstantRow(0), offRow(0), outputRow(0),
    controlRow(1), timeConstantRow(1), offRow(1), outputRow(1),
    controlRow(2), timeConstantRow(2), offRow(2), outputRow(2),
};

constexpr PageTable kTable{kRows};

} // namespace

ConfigAnalogOutputsPage::ConfigAnalogOutputsPage(SheetContext& context, std::uint8_t module)
    : TablePage(context, module, kTable)
{
    // A filter of its own: the table's filter on the edits rewrites only the edit left.
    m_leaveWatch = new LeaveWatch(this, [this] { tidyTimeConstants(); });
    // The filter is installed on each of the three edits, so focus leaving any of them triggers
    // the same tidy.
    for (int k = 0; k < 3; ++k)
        control(kFirstTimeConstant + k)->installEventFilter(m_leaveWatch);
}

// All three always read the same way, whichever of them was left.
void ConfigAnalogOutputsPage::tidyTimeConstants()
{
    // No rewriting takes place while ModalBoxActive reports a modal box.
    if (ModalBoxActive())
        return;
    for (int k = 0; k < 3; ++k) {
        // The edit is read through its QLineEdit text, while the rewrite goes through the page's
        // rewriteText by id.
        auto* edit = qobject_cast<QLineEdit*>(control(kFirstTimeConstant + k));
        // Each text is parsed as a number and written back with exactly one decimal. For example,
        // "5" becomes 5.0 and is written back as "5.0".
        rewriteText(kFirstTimeConstant + k,
                    QString::fromStdString(FormatFixed(TextToDouble(edit->text().toStdString()), 1)));
    }
}

LeaveWatch::LeaveWatch(QObject* parent, std::function<void()> onLeave)
    : QObject(parent)
    , m_onLeave(std::move(onLeave))
{
}

bool LeaveWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The callback runs before the event is passed on, and the base result is returned, so the
    // widget still sees its own FocusOut.
    if (event->type() == QEvent::FocusOut)
        m_onLeave();
    return QObject::eventFilter(watched, event);
}

} // namespace rv::gui::pages
