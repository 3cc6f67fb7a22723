/*
 * Compares the parameters of two documents field by field and copies chosen differences from B
 * into A. CompareParameters walks the record catalogue for each requested module and builds a
 * display row for every file-kept element whose values differ, with captions from kCaptions and
 * values in display formats. TakeParameters uses the rows' field pointers and indexes to read B's
 * value and set it in A through the catalogue's setters. Rows for a module installed on one side
 * only carry no field and are skipped when taking.
 */
#include "core/model/ParameterComparison.h"

#include "core/entry/DisplayFormat.h"
#include "core/model/CompareStrings.h"
#include "core/model/RV6200_Document.h"
#include "core/model/RecordCatalogue.h"
#include "res/StringTable.h"

#include <string_view>

namespace rv {

namespace {

namespace t = compare_text;

struct Caption {
    std::string_view Field;
    int Text;
};

// Captions only; which fields exist and how they are read stays the catalogue's business.
constexpr Caption kCaptions[] = {
    {"ModuleConstruction", t::ModuleConstruction},
    {"ConfigurationName", t::ConfigurationName},
    {"PermissibleAddressesLow", t::PermissibleAddressesLow},
    {"PermissibleAddressesHigh", t::PermissibleAddressesHigh},
    {"InputCardType", t::InputCardType},
    {"ConverterSettings", t::ConverterSettings},
    {"RelayCardType", t::RelayCardType},
    {"RelayCard2Type", t::RelayCard2Type},
    {"SystemDefinitions", t::SystemDefinitions},
    {"LimitControlMode", t::LimitControlMode},
    {"LimitInput", t::LimitInput},
    {"LimitFunction", t::LimitFunction},
    {"Limit4Function", t::Limit4Function},
    {"AnalogControl", t::AnalogControl},
    {"Switches", t::Switches},
    {"AnalogTimeConstant", t::AnalogTimeConstant},
    {"LimitModeBits", t::LimitModeBits},
    {"LimitTime", t::LimitTime},
    {"RelayControl", t::RelayControl},
    {"BinaryInput", t::BinaryInput},
    {"RotationDirection", t::RotationDirection},
    {"ProcessFlags", t::ProcessFlags},
    {"MinMeasuringTime", t::MinMeasuringTime},
    {"ProcessName", t::ProcessName},
    {"SpeedUnit", t::SpeedUnit},
    {"MachineFactor", t::MachineFactor},
    {"NominalSpeed", t::NominalSpeed},
    {"PulsesPerRotation", t::PulsesPerRotation},
    {"LimitLower", t::LimitLower},
    {"LimitUpper", t::LimitUpper},
    {"LimitPulses", t::LimitPulses},
    {"AnalogStart", t::AnalogStart},
    {"AnalogFinal", t::AnalogFinal},
    {"SpeedDeviation", t::SpeedDeviation},
    {"TestUpper", t::TestUpper},
    {"TestLower", t::TestLower},
    {"PasswordCode", t::PasswordCode},
    {"EnableMask", t::EnableMask},
};

// Looks the field's name up in kCaptions and keeps the raw name when none matches. For array
// fields it appends a number: NominalSpeed element 1 gets "2", while PasswordCode element 1 keeps
// "1".
std::string captionOf(const RecordField& f, std::size_t index)
{
    std::string text(f.Name);
    for (const Caption& c : kCaptions)
        if (c.Field == f.Name)
            text = LoadString(c.Text);
    // Password codes and rights are numbered by their level (element = level), the rest
    // from 1 as the pages number them.
    const bool byLevel = f.Name == "PasswordCode" || f.Name == "EnableMask";
    if (f.IsArray())
        text += " " + std::to_string(byLevel ? index : index + 1);
    return text;
}

std::string shown(const RecordField& f, const FieldValue& v)
{
    // The password check comes before the type switch, so a password code is replaced by the
    // hidden text whatever its type.
    if (f.Name == "PasswordCode")
        return LoadString(t::Hidden);
    switch (f.Type) {
    case FieldType::Text:
        return std::get<std::string>(v);
    case FieldType::F64:
        return FormatG5(FieldDouble(v));
    default:
        return std::to_string(FieldInteger(v));
    }
}

bool same(const FieldValue& a, const FieldValue& b)
{
    return a == b;
}

} // namespace

std::string ParameterDifference::Key() const
{
    // A null field marks a one-side installation row. Array elements are keyed by their zero-based
    // index, unlike captions, so element 1 of NominalSpeed is "NominalSpeed[1]".
    if (!Field)
        return "Installed";
    std::string key(Field->Name);
    if (Field->IsArray())
        key += "[" + std::to_string(Index) + "]";
    return key;
}

std::vector<ParameterDifference> CompareParameters(const CRV6200_Document& a,
                                                   const CRV6200_Document& b,
                                                   std::uint16_t modules)
{
    std::vector<ParameterDifference> rows;
    for (std::uint8_t m = 0; m < kModuleCount; ++m) {
        // Modules outside the mask, and modules installed on neither side, give no rows.
        if (!CRV6200_Document::IsInstalled(modules, m))
            continue;
        const bool inA = CRV6200_Document::IsInstalled(a.InstalledModules, m);
        const bool inB = CRV6200_Document::IsInstalled(b.InstalledModules, m);
        if (!inA && !inB)
            continue;
        // A module installed on one side only gives just one Yes/No row; its fields are not
        // compared.
        if (inA != inB) {
            ParameterDifference d;
            d.Module = m;
            d.Group = kConfigGroup;
            d.GroupCaption = LoadString(t::ConfigurationGroup);
            d.Caption = LoadString(t::Installed);
            d.ValueA = LoadString(inA ? t::Yes : t::No);
            d.ValueB = LoadString(inB ? t::Yes : t::No);
            rows.push_back(std::move(d));
            continue;
        }
        // Every configuration-group field of a module is listed before any process-group field,
        // because the whole catalogue is scanned once per group.
        for (int group : {kConfigGroup, kProcessGroup}) {
            for (const RecordField& f : RecordFields()) {
                // The copy of the installation is rewritten by every save; the installation
                // itself is compared above.
                if (f.Group != group || f.Name == "InstalledModulesCopy")
                    continue;
                for (std::size_t i = 0; i < f.Count; ++i) {
                    // Elements the file does not keep are skipped, so a difference there never
                    // makes a row.
                    if (!f.InFile(i))
                        continue;
                    const FieldValue va = f.Get(a.CConfig[m], a.CProcess[m], i);
                    const FieldValue vb = f.Get(b.CConfig[m], b.CProcess[m], i);
                    if (same(va, vb))
                        continue;
                    ParameterDifference d;
                    d.Module = m;
                    d.Group = group;
                    d.Field = &f;
                    d.Index = i;
                    d.GroupCaption = LoadString(group == kConfigGroup ? t::ConfigurationGroup
                                                                      : t::ProcessGroup);
                    d.Caption = captionOf(f, i);
                    d.ValueA = shown(f, va);
                    d.ValueB = shown(f, vb);
                    rows.push_back(std::move(d));
                }
            }
        }
    }
    return rows;
}

std::uint16_t TakeParameters(CRV6200_Document& a, const CRV6200_Document& b,
                             std::span<const ParameterDifference> rows)
{
    std::uint16_t changed = 0;
    for (const ParameterDifference& d : rows) {
        // Rows without a field, and rows whose module lies outside the arrays, are passed over.
        if (!d.Takeable() || d.Module >= kModuleCount)
            continue;
        const RecordField& f = *d.Field;
        const FieldValue value = f.Get(b.CConfig[d.Module], b.CProcess[d.Module], d.Index);
        // The module's bit is set when Set returns false, which is how a changed value shows here;
        // going through Set rather than assigning lets the change masks follow.
        if (!f.Set(a.CConfig[d.Module], a.CProcess[d.Module], d.Index, value))
            changed = static_cast<std::uint16_t>(changed | (1u << d.Module));
    }
    return changed;
}

} // namespace rv
