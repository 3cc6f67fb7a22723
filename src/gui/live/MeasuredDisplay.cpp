/*
 * Turns the acquisition reports into the strings of the main view's value fields. Each report
 * fills only its own group from the DeviceInfo of the polled module: the three measured values,
 * the function and max-value entries with their labels, or the analog outputs, I/O states and
 * direction. Every other field keeps its string from earlier reports. Numbers are formatted by
 * FormatG5, and states and names come from the string table.
 */
#include "gui/live/MeasuredDisplay.h"

#include "core/entry/DisplayFormat.h"
#include "core/model/DeviceInfo.h"
#include "core/print/PrintStrings.h"
#include "gui/live/LiveStrings.h"
#include "gui/platform/UiText.h"

namespace rv::gui {

namespace {

constexpr int kMeasuredA = 2001;
constexpr int kMaxValue = 2004;
constexpr int kFunctionValue = 2005;
constexpr int kAnalogOutput1 = 2014;
constexpr int kBinaryInput1 = 2017;
// Relay 1..3 of the motherboard, then Relay 1..4 of the relay card: bits 0..6 of the relay
// status byte in this order.
constexpr int kRelayFields[] = {2007, 2008, 2009, 2010, 2011, 2012, 2013};
constexpr int kLastFunctionSelection = 13;
constexpr int kLastMaxValueSelection = 5;
constexpr double kSmallestShownPercent = 0.01;

QString g5(double value)
{
    // Formats with FormatG5 for every numeric field, so all values share one style.
    return QString::fromStdString(FormatG5(value));
}

QString activity(std::uint8_t bits, int bit)
{
    // Tests one bit, e.g. bits 0x05 with bit 2 gives Active and with bit 1 gives Inactive.
    return uiText((bits >> bit) & 1 ? live_text::Active : live_text::Inactive);
}

// A selection the module reports beyond the known names shows no name rather than a
// neighbouring string of the table.
QString selectionName(int first, int selection, int last)
{
    // The string ids run from first upward by selection, e.g. function selection 5 reads
    // FunctionOutput0 + 5, and 14 is past kLastFunctionSelection, so it reads an empty name.
    return selection <= last ? uiText(first + selection) : QString();
}

} // namespace

MeasuredDisplay::MeasuredDisplay()
{
    clear();
}

void MeasuredDisplay::clear()
{
    // Fields 2001 to 2022 plus the two labels make the 24 strings, so every key exists in the map
    // after construction.
    for (int id = kFirstField; id <= kLastField; ++id)
        m_texts[id].clear();
    m_texts[kFunctionLabel].clear();
    m_texts[kMaxValueLabel].clear();
}

QString MeasuredDisplay::text(int controlId) const
{
    auto it = m_texts.find(controlId);
    return it == m_texts.end() ? QString() : it->second;
}

void MeasuredDisplay::apply(MeasuredReport report, const DeviceInfo& info)
{
    switch (report) {
    case MeasuredReport::MeasuredValues:
        // Fields 2001, 2002 and 2003 take measured values A, B and C.
        for (int i = 0; i < 3; ++i)
            set(kMeasuredA + i, g5(info.MeasuredValue[size_t(i)]));
        break;
    case MeasuredReport::DerivedValues:
        // Selection 0 means no function output is selected: the label and value are blanked
        // instead of showing a stale number.
        if (info.FunctionSelection != 0) {
            set(kFunctionLabel, selectionName(print_text::FunctionOutput0, info.FunctionSelection,
                                              kLastFunctionSelection));
            set(kFunctionValue, g5(info.FunctionValue));
        } else {
            set(kFunctionLabel, {});
            set(kFunctionValue, {});
        }
        // The same rule applies to the max-value memory, with its own name table capped at
        // kLastMaxValueSelection.
        if (info.MaxValueSelection != 0) {
            set(kMaxValueLabel, selectionName(print_text::ComparatorFunction0, info.MaxValueSelection,
                                              kLastMaxValueSelection));
            set(kMaxValue, g5(info.MaxValue));
        } else {
            set(kMaxValueLabel, {});
            set(kMaxValue, {});
        }
        break;
    case MeasuredReport::AnalogOutputs: {
        for (int i = 0; i < 3; ++i) {
            // An output below 0.01 % is shown as "0", e.g. 0.004 reads "0" and not a tiny exponent
            // form.
            const double percent = info.AnalogOutput[size_t(i)];
            set(kAnalogOutput1 + i,
                percent >= kSmallestShownPercent ? g5(percent) : QStringLiteral("0"));
        }
        // Modules older than version 0.22 leave the relay and input fields as they were, empty
        // since clear().
        if (ShowsIoStates(info.SoftwareVersion)) {
            for (int bit = 0; bit < 7; ++bit)
                set(kRelayFields[bit], activity(info.StatusByte[4], bit));
            // Bits 0 to 5 of status byte 5 fill the inputs at 2017 to 2022, the last value fields.
            for (int bit = 0; bit < 6; ++bit)
                set(kBinaryInput1 + bit, activity(info.StatusByte[5], bit));
        }
        const std::uint8_t motion = info.StatusByte[2];
        // Bit 0x40 is tested first, so a byte with both 0x40 and 0x80 set reads Forward.
        if (motion & 0x40)
            set(kDirection, uiText(live_text::Forward));
        else if (motion & 0x80)
            set(kDirection, uiText(live_text::Backward));
        else
            set(kDirection, {});
        break;
    }
    case MeasuredReport::NotOperating: {
        // A module out of normal operation blanks its values but keeps the last direction shown,
        // so the direction is saved across clear().
        const QString direction = text(kDirection);
        clear();
        set(kDirection, direction);
        break;
    }
    // Any other report leaves the strings untouched.
    default:
        break;
    }
}

} // namespace rv::gui
