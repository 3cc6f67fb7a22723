/*
 * Turns one module's process and configuration records into the fourteen titled sections of its
 * paper print-out, each a list of rows with a label and up to four value texts. BuildPrintSections
 * picks the module's two records and builds a single SpeedValues formatter that every speed-like
 * field passes through. It then calls one row builder per section in print order, and Section adds
 * the title and the reserved height. The row builders only read the records and the string table,
 * so they need no particular call order. The section ids must stay in the same order as the title
 * ids. Codes outside a text list print as their number.
 */
#include "core/print/PrintSections.h"

#include "core/entry/DisplayFormat.h"
#include "core/model/RV6200_Document.h"
#include "core/entry/EntryStrings.h"
#include "core/print/PrintStrings.h"
#include "res/StringTable.h"

#include <initializer_list>

namespace rv {

namespace {

namespace et = entry_text;
namespace pt = print_text;

std::string S(int id) { return LoadString(id); }

std::string Number(unsigned value) { return FormatLong(std::int32_t(value)); }

// Bits count from the least significant one, so Bit(0x20, 5) is true and Bit(0x20, 4) is false.
bool Bit(unsigned byte, unsigned bit) { return (byte >> bit) & 1u; }

// The text of list item index; a value outside the list (from a damaged or foreign file) is
// printed as its number rather than as the text of an unrelated id.
std::string Item(int firstId, unsigned index, unsigned count)
{
    // Item(pt::SpeedUnit0, 2, 4) loads the text of id 5202, while Item(pt::SpeedUnit0, 7, 4)
    // prints "7".
    return index < count ? S(firstId + int(index)) : Number(index);
}

// The second id wins when the flag is true, so the first id is the text for a clear bit:
// Choice(true, pt::Absolute, pt::InPercentOfNominalSpeed) prints the percent text.
std::string Choice(bool second, int firstId, int secondId) { return S(second ? secondId : firstId); }

std::string Join(const std::vector<std::string>& terms, std::string_view separator)
{
    // An empty list prints "-", so a cell with nothing ticked or permitted never stays blank.
    if (terms.empty())
        return "-";
    std::string out = terms.front();
    for (std::size_t i = 1; i < terms.size(); ++i)
        out.append(separator).append(terms[i]);
    return out;
}

// One check box: the bit of the byte that holds it and the string id printed while it is ticked.
struct Term {
    unsigned bit;
    int id;
};

// The check boxes of the system definitions are ticked while their bit is clear.
std::vector<std::string> TickedTerms(unsigned byte, std::initializer_list<Term> terms)
{
    // Terms come out in the order of the initializer list, not in bit order, and that order is the
    // printed order.
    std::vector<std::string> out;
    for (const Term& t : terms)
        if (!Bit(byte, t.bit))
            out.push_back(S(t.id));
    return out;
}

// With only a label, the row has four empty values, ready to be filled column by column or to
// stand as a subheading.
PrintRow Row(std::string label, std::array<std::string, 4> values = {}, bool spaced = false)
{
    return PrintRow{std::move(label), std::move(values), spaced};
}

// Column headings "1" up to count; count must not exceed 4, and the columns past it stay empty.
std::array<std::string, 4> Numbered(unsigned count)
{
    std::array<std::string, 4> out;
    for (unsigned i = 0; i < count; ++i)
        out[i] = Number(i + 1);
    return out;
}

// Speed-like values are stored absolute; in percent entry mode they print as percent of the
// nominal speed, with two decimals.
class SpeedValues {
public:
    // Only the first entry of NominalSpeed and SpeedUnit is used. In percent mode the unit is the
    // percent text; otherwise it is empty for unit code 0, the list text for codes 1 to 3, and the
    // number for larger codes.
    explicit SpeedValues(const CProcess& p)
        : m_percent(p.ProcessFlags & CProcess::kInputInPercent)
        , m_nominal(p.NominalSpeed[0])
        , m_unit(m_percent ? S(pt::Percent) : p.SpeedUnit[0] == 0 ? "" : Item(pt::SpeedUnit0, p.SpeedUnit[0], 4))
    {
    }

    std::string operator()(double stored) const
    {
        if (!m_percent) // a speed without a unit ("none") goes without one
            return m_unit.empty() ? FormatG5(stored) : FormatG5(stored) + " " + m_unit;
        if (m_nominal == 0.0) // no percent of nothing; entry never lets this in, a file might
            return "-";
        // A nominal speed of 1500 and a stored 750 give "50.00" followed by the percent text.
        return FormatFixed(stored / m_nominal * 100.0, 2) + " " + m_unit;
    }

private:
    bool m_percent;
    double m_nominal;
    std::string m_unit;
};

// Code 0 prints the first comparator-function text, codes 1 to 4 go through the SpeedInput pattern
// with their number, and larger codes print as the bare number.
std::string SpeedInputName(unsigned index)
{
    if (index == 0)
        return S(pt::ComparatorFunction0);
    if (index <= 4)
        return FormatString(pt::SpeedInput, {Number(index)});
    return Number(index);
}

std::string ComparatorName(unsigned index) { return Item(pt::ComparatorFunction0, index, 6); }

// Item 0 of a relay's list is its own default limit; the other items are common to all relays.
std::string RelaySignalName(unsigned relay, unsigned value)
{
    // Indexed by relay 0 to 6: the callers pass 0 to 2 for the motherboard relays and 3 to 6 for
    // the auxiliary ones.
    static constexpr int kDefaults[7] = {8137, 8138, 8144, 8137, 8138, 8144, 8145};
    if (value == 0)
        return S(kDefaults[relay]);
    // Values 1 to 17 print the text of RelaySignal0 + value; 18 and above print as numbers.
    return Item(pt::RelaySignal0, value, 18);
}

std::vector<PrintRow> ProcessSystemRows(const CProcess& p)
{
    // Bit 1 chooses both the label and the field of the fifth row. Bits 3 and 4 hold the number of
    // measurements minus one, so flags 0x18 print 4.
    const bool pulses = Bit(p.ProcessFlags, 1);
    return {
        Row(S(et::ProcessName), {p.ProcessName}),
        Row(S(pt::ParameterEntry),
            {Choice(p.ProcessFlags & CProcess::kInputInPercent, pt::Absolute, pt::InPercentOfNominalSpeed)}),
        Row(S(et::NominalSpeed), {FormatG5(p.NominalSpeed[0])}),
        Row(S(pt::Unit), {Item(pt::SpeedUnit0, p.SpeedUnit[0], 4)}),
        Row(S(pulses ? et::PulsesPerRev : et::MachineFactor),
            {FormatG5(pulses ? p.PulsesPerRotation[0] : p.MachineFactor[0])}),
        Row(S(et::MinMeasuringTime), {FormatFixed(p.MinMeasuringTime, 2)}),
        Row(S(et::NumberOfMeasurements), {Number(((p.ProcessFlags >> 3) & 3u) + 1)}),
        Row(S(pt::Messages), {Choice(Bit(p.ProcessFlags, 2), pt::WithoutAcknowledgement,
                                     pt::WithAcknowledgement)}),
    };
}

std::vector<PrintRow> ProcessAnalogRows(const CProcess& p, const CConfig& c, const SpeedValues& speed)
{
    // "Range" heads the start and final values: the measuring range that the output spans.
    PrintRow start = Row(S(pt::Range) + " " + S(et::StartValue)), final = Row(S(pt::Range) + " " + S(et::FinalValue)),
             range = Row(S(pt::OutputRange));
    // Only three analog outputs exist, so the fourth column of these rows stays empty.
    for (unsigned k = 0; k < 3; ++k) {
        start.values[k] = speed(p.AnalogStart[k]);
        final.values[k] = speed(p.AnalogFinal[k]);
        // Each output's type takes two bits of ConverterSettings from bit 2 upward: output 0 uses
        // bits 2-3, output 1 bits 4-5, output 2 bits 6-7. The range id is the low or high base
        // plus the type, so type 2 with flag bit 6 set loads id 8206.
        const unsigned type = (c.ConverterSettings >> (2 * k + 2)) & 3u;
        const bool high = Bit(p.ProcessFlags, 5 + k);
        range.values[k] = S((high ? pt::OutputRangeHigh0 : pt::OutputRangeLow0) + int(type));
    }
    return {Row(S(pt::AnalogOutput), Numbered(3)), start, final, range};
}

std::vector<PrintRow> LimitValueRows(const CProcess& p, const SpeedValues& speed)
{
    PrintRow upper = Row(S(et::UpperSetPoint)), lower = Row(S(et::LowerSetPoint)), pulses = Row(S(et::Pulses));
    for (unsigned k = 0; k < 4; ++k) {
        upper.values[k] = speed(p.LimitUpper[k]);
        lower.values[k] = speed(p.LimitLower[k]);
        // There are only three pulse counts, so limit 4 shows "-" in this row.
        pulses.values[k] = k < 3 ? Number(p.LimitPulses[k]) : "-";
    }
    return {Row(S(et::Limit), Numbered(4)), upper, lower, pulses};
}

std::vector<PrintRow> TestValueRows(const CProcess& p, const SpeedValues& speed)
{
    PrintRow upper = Row(S(et::UpperTestValue)), lower = Row(S(et::LowerTestValue));
    for (unsigned k = 0; k < 3; ++k) {
        upper.values[k] = speed(p.TestUpper[k]);
        lower.values[k] = speed(p.TestLower[k]);
    }
    return {Row(S(pt::Test), Numbered(3)), upper, lower};
}

std::vector<PrintRow> ParameterEnableRows(const CProcess& p)
{
    std::vector<PrintRow> rows{Row(S(pt::Hierarchy), {S(pt::Oem), S(pt::Customer), S(pt::MicroTerminal)})};
    // Each of the eight rights gets a row, and bit `right` of EnableMask[2], [3] and [4] decides
    // the OEM, Customer and MicroTerminal columns.
    for (unsigned right = 0; right < 8; ++right) {
        const std::string name = S(pt::RightName0 + int(right));
        PrintRow row = Row(name);
        for (unsigned column = 0; column < 3; ++column) // OEM, Customer, MicroTerminal levels
            row.values[column] = Bit(p.EnableMask[2 + column], right) ? name : "-";
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PrintRow> ConfigSystemRows(const CConfig& c)
{
    std::vector<std::string> addresses;
    // The high byte supplies addresses 8 to 15: low 0x05 with high 0x01 lists "0, 2, 8".
    const unsigned permitted = c.PermissibleAddressesLow | (unsigned(c.PermissibleAddressesHigh) << 8);
    for (unsigned a = 0; a < 16; ++a)
        if (Bit(permitted, a))
            addresses.push_back(Number(a));
    // The ModuleConstruction row has no values and heads the three rows below it; the converter
    // and relay card print "-" while their construction bit is clear.
    return {
        Row(S(pt::ConfigurationName), {c.ConfigurationName}),
        Row(S(et::MachineFactor),
            {Choice(Bit(c.ModuleConstruction, 0), pt::MachineFactorGlobal, pt::MachineFactorIndividual)}),
        Row(S(pt::ModuleConstruction)),
        Row(S(pt::InputCard), {Item(pt::InputCardType0, c.InputCardType, 3)}),
        Row(S(pt::Converter),
            {Bit(c.ModuleConstruction, 1) ? Item(pt::ConverterType0, c.ConverterSettings & 3u, 4) : "-"}),
        Row(S(pt::RelayCard), {Bit(c.ModuleConstruction, 2) ? Item(pt::RelayCardType0, c.RelayCardType, 4) : "-"}),
        Row(S(pt::PermissibleAddresses), {Join(addresses, ", ")}),
    };
}

std::vector<PrintRow> SystemDefinitionRows(const CConfig& c)
{
    const auto& sd = c.SystemDefinitions;
    const std::string And = S(pt::JoinAnd), Or = S(pt::JoinOr);
    // Fault terms live in byte 2, with one bit for each of the eight terms.
    const auto fault = TickedTerms(sd[2], {{0, pt::TermSystem}, {1, pt::TermSupply1}, {2, pt::TermSupply2},
                                           {3, pt::TermSupply1And2}, {4, pt::TermMonitor1},
                                           {5, pt::TermMonitor2}, {6, pt::TermMonitor1And2},
                                           {7, pt::TermTwoOfThree}});
    // Eight OR terms do not fit on one line: the fault condition takes two rows of four.
    constexpr std::size_t kPerLine = 4;
    // The first line takes at most four terms, and the rest takes whatever remains.
    std::vector<std::string> first(fault.begin(), fault.begin() + std::min(fault.size(), kPerLine));
    std::vector<std::string> rest(fault.begin() + first.size(), fault.end());
    std::string faultLine = Join(first, Or);
    std::string faultMore;
    if (!rest.empty()) {
        // When terms spill over, the first line ends with the OR joiner, stripped of its trailing
        // spaces, so that it reads as continued. The continuation row has an empty label. With
        // four terms or fewer, faultMore stays empty and that row prints blank.
        faultLine += Or.substr(0, Or.find_last_not_of(' ') + 1);
        faultMore = Join(rest, Or);
    }
    // In byte 3, a set bit 4 prints Max and a clear one prints Major. Monitor 1 is ticked through
    // bits 0, 1 and 5, and Monitor 2 through bits 2 and 3.
    return {
        Row(S(pt::SystemOk),
            {Join(TickedTerms(sd[0], {{4, pt::TermSystem}, {5, pt::TermSupply}, {6, pt::TermMonitor}}), And)}),
        Row(S(pt::ModuleOk), {Join(TickedTerms(sd[0], {{0, pt::TermSystem}, {1, pt::TermSupply},
                                                       {2, pt::TermMonitor}, {3, pt::TermTwoOfThree}}),
                                   And)}),
        Row(S(pt::SupplyOk), {Join(TickedTerms(sd[1], {{0, pt::TermSupply1}, {1, pt::TermSupply2}}), And)}),
        Row(S(pt::FaultCondition), {faultLine}),
        Row("", {faultMore}),
        Row(S(pt::TermMonitor), {Choice(Bit(sd[3], 4), pt::Major, pt::Max)}),
        Row(S(pt::TermMonitor1),
            {Join(TickedTerms(sd[3], {{0, pt::Static}, {1, pt::Dynamic}, {5, pt::ThreeOfThree}}), And)}),
        Row(S(pt::TermMonitor2), {Join(TickedTerms(sd[3], {{2, pt::Static}, {3, pt::Dynamic}}), And)}),
    };
}

std::vector<PrintRow> ConfigAnalogRows(const CConfig& c)
{
    PrintRow control = Row(S(pt::Control)), output = Row(S(pt::Output)), deviation = Row(S(pt::IfDeviation)),
             time = Row(S(pt::TimeConstant));
    for (unsigned k = 0; k < 3; ++k) {
        // Control codes above 5 print as numbers.
        control.values[k] = ComparatorName(c.AnalogControl[k]);
        // This reads the same two ConverterSettings bits per output that ProcessAnalogRows uses to
        // pick the output range.
        output.values[k] = S(pt::OutputType0 + int((c.ConverterSettings >> (2 * k + 2)) & 3u));
        // "Off (Deviation)" is ticked while its bit is clear.
        deviation.values[k] = Choice(Bit(c.SystemDefinitions[1], 2 + k), pt::Off, pt::NotOff);
        time.values[k] = FormatFixed(c.AnalogTimeConstant[k], 1);
    }
    return {Row(S(pt::AnalogOutput), Numbered(3)), control, output, deviation, time};
}

std::vector<PrintRow> LimitControlRows(const CConfig& c)
{
    PrintRow control = Row(S(pt::Control)), input = Row(S(pt::Input)), mode = Row(S(pt::Mode)),
             table = Row(S(pt::Table)), led = Row(S(pt::Led)), use = Row(S(pt::TimeControl)),
             function = Row(S(pt::Function)), time = Row(S(pt::Time)), edge = Row(S(pt::Edge));
    for (unsigned k = 0; k < 4; ++k) {
        // Bit 0 selects the table, bit 1 the LED, bit 2 the edge, bit 3 the function, bit 4 the
        // time control and bit 5 the mode. A set bit prints the second text of each pair.
        const unsigned bits = c.LimitModeBits[k];
        if (k < 3) {
            const unsigned how = c.LimitControlMode[k];
            // Code 0 prints the "none" text, 1 speed monitor, 2 comparator, and any other code
            // prints its number.
            control.values[k] = how == 0 ? S(pt::ComparatorFunction0)
                                : how == 1 ? S(pt::SpeedMonitor)
                                : how == 2 ? S(pt::Comparator)
                                           : Number(how);
            // The input comes from LimitInput for a speed monitor and from LimitFunction for a
            // comparator; other control codes have no input.
            input.values[k] = how == 1 ? SpeedInputName(c.LimitInput[k])
                              : how == 2 ? ComparatorName(c.LimitFunction[k])
                                         : "-";
            time.values[k] = Number(c.LimitTime[k]);
        } else {
            // Limit 4 can only compare; its time is not set on any page.
            control.values[k] = S(pt::Comparator);
            input.values[k] = ComparatorName(c.Limit4Function);
            time.values[k] = "-";
        }
        mode.values[k] = Choice(Bit(bits, 5), pt::Normal, pt::Inverse);
        table.values[k] = Choice(Bit(bits, 0), pt::Table0, pt::Table1);
        led.values[k] = Choice(Bit(bits, 1), pt::Normal, pt::Inverse);
        use.values[k] = Choice(Bit(bits, 4), pt::Used, pt::NotUsed);
        function.values[k] = Choice(Bit(bits, 3), pt::OneShot, pt::FlipFlop);
        edge.values[k] = Choice(Bit(bits, 2), pt::Positive, pt::Negative);
    }
    return {Row(S(et::Limit), Numbered(4)), control, input, mode, table, led, use, function, time, edge};
}

std::vector<PrintRow> RelayControlRows(const CConfig& c)
{
    PrintRow motherboard = Row(S(pt::Motherboard)), auxiliary = Row(S(pt::AuxiliaryModule));
    // The motherboard has three relays, so its fourth column stays empty; auxiliary relay r uses
    // entry 3 + r and default 3 + r.
    for (unsigned r = 0; r < 3; ++r)
        motherboard.values[r] = RelaySignalName(r, c.RelayControl[r]);
    for (unsigned r = 0; r < 4; ++r)
        auxiliary.values[r] = RelaySignalName(3 + r, c.RelayControl[3 + r]);
    // The spaced Control row, with no values, heads the two relay rows.
    return {Row(S(pt::Relay), Numbered(4)), Row(S(pt::Control), {}, true), motherboard, auxiliary};
}

std::vector<PrintRow> BinaryInputRows(const CConfig& c)
{
    std::vector<PrintRow> rows;
    for (unsigned i = 0; i < 6; ++i)
        rows.push_back(Row(S(pt::BinaryInput) + " " + Number(i + 1),
                           {Item(pt::BinaryInputCommand0, c.BinaryInput[i], 9)}));
    return rows;
}

std::vector<PrintRow> SwitchRows(const CConfig& c)
{
    // Bytes 0 to 2 pick the inputs for measurements A to C, byte 3 the function output, byte 4 the
    // max value memory, and bytes 5 to 7 the three frequency outputs.
    const auto& sw = c.Switches;
    PrintRow measurement = Row(S(pt::FrequencyMeasurement)), control = Row(S(pt::Control)),
             outputs = Row(S(pt::FrequencyOutput), Numbered(3), true), output = Row(S(pt::Output));
    for (unsigned k = 0; k < 3; ++k) {
        // The column letters are 'A' + k, which gives A, B and C.
        measurement.values[k] = FormatString(pt::Measurement, {std::string(1, char('A' + k))});
        control.values[k] = SpeedInputName(sw[k]);
        output.values[k] = SpeedInputName(sw[5 + k]);
    }
    return {measurement,
            control,
            Row(S(pt::FunctionOutput), {Item(pt::FunctionOutput0, sw[3], 14)}, true),
            Row(S(pt::MaxValueMemory), {Item(pt::ComparatorFunction0, sw[4], 5)}),
            outputs,
            output};
}

std::vector<PrintRow> InputCardRows()
{
    std::vector<PrintRow> rows;
    // These rows use no record values. Each prints a blank for hand entry beside its standard
    // value with one decimal, for example 8.4.
    const std::pair<int, double> levels[] = {{pt::TriggerLevel, 2.0}, {pt::HighLevel, 8.4}, {pt::LowLevel, 1.7}};
    for (const auto& [label, standard] : levels)
        rows.push_back(Row(S(label),
                           {S(pt::HandEntryBlank), FormatString(pt::StandardValue, {FormatFixed(standard, 1)})},
                           true));
    return rows;
}

PrintSection Section(PrintSectionId id, int titles, int rows, std::vector<PrintRow> content, int extra = 0)
{
    // The title id is TitleProcessSystem plus the section's position, so LimitControl (9) loads
    // 7515.
    return PrintSection{id, S(pt::TitleProcessSystem + int(id)), titles, rows, extra, std::move(content)};
}

} // namespace

std::vector<PrintSection> BuildPrintSections(const CRV6200_Document& document, std::uint8_t module)
{
    // The speed formatter is built once from the process record and shared by every section that
    // prints speeds.
    const CProcess& p = document.CProcess.at(module);
    const CConfig& c = document.CConfig.at(module);
    const SpeedValues speed(p);
    using Id = PrintSectionId;
    std::vector<PrintSection> out;
    // Title and row counts are the room reserved, not a count of rows. Relay Control counts its
    // spaced Control row as a second title height, giving 2 titles and 3 pitches for four rows.
    // Switches has 3 titles, for the section title and its two spaced rows, and 4 pitches for its
    // other four rows.
    out.push_back(Section(Id::ProcessSystem, 1, 8, ProcessSystemRows(p)));
    out.push_back(Section(Id::SensorMonitor, 1, 1, {Row(S(et::SpeedDeviation), {speed(p.SpeedDeviation)})}));
    out.push_back(Section(Id::ProcessAnalog, 1, 4, ProcessAnalogRows(p, c, speed)));
    out.push_back(Section(Id::LimitValues, 1, 4, LimitValueRows(p, speed)));
    out.push_back(Section(Id::TestValues, 1, 3, TestValueRows(p, speed)));
    out.push_back(Section(Id::ParameterEnable, 1, 9, ParameterEnableRows(p)));
    out.push_back(Section(Id::ConfigSystem, 1, 7, ConfigSystemRows(c)));
    out.push_back(Section(Id::SystemDefinitions, 1, 8, SystemDefinitionRows(c)));
    out.push_back(Section(Id::ConfigAnalog, 1, 5, ConfigAnalogRows(c)));
    out.push_back(Section(Id::LimitControl, 1, 10, LimitControlRows(c), 1));
    out.push_back(Section(Id::RelayControl, 2, 3, RelayControlRows(c)));
    out.push_back(Section(Id::BinaryInputs, 1, 6, BinaryInputRows(c)));
    out.push_back(Section(Id::Switches, 3, 4, SwitchRows(c)));
    out.push_back(Section(Id::InputCard, 3, 4, InputCardRows()));
    return out;
}

} // namespace rv
