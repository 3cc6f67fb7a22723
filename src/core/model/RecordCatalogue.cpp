/*
 * Builds a table of every parameter field of CConfig and CProcess, once. Each entry holds a name,
 * group, element type, element count, file mask and two function pointers. Both pointers come from
 * an Accessor instantiated on the member and its setter. Reads go straight to the field, and
 * writes go through the setter and its change marking. Values cross the table as FieldValue:
 * integers widened to u32, floating-point values as double, text as std::string. FieldInteger and
 * FieldDouble convert between the integer and double forms.
 */
#include "core/model/RecordCatalogue.h"

#include "core/model/ChangeTracking.h"
#include "core/model/Config.h"
#include "core/model/Process.h"

#include <array>
#include <type_traits>
#include <vector>

namespace rv {

namespace {

// A plain field counts as one element. The std::array specialisation below supplies the element
// type and N.
template <class T>
struct ArrayTraits {
    using Element = T;
    static constexpr std::size_t Count = 1;
};

template <class T, std::size_t N>
struct ArrayTraits<std::array<T, N>> {
    using Element = T;
    static constexpr std::size_t Count = N;
};

// The type is chosen by size, not by signedness. Any 1-byte integer becomes U8, and any non-text,
// non-floating type wider than 2 bytes becomes U32.
template <class T>
constexpr FieldType typeOf()
{
    if constexpr (std::is_same_v<T, std::string>)
        return FieldType::Text;
    else if constexpr (std::is_floating_point_v<T>)
        return FieldType::F64;
    else if constexpr (sizeof(T) == 1)
        return FieldType::U8;
    else if constexpr (sizeof(T) == 2)
        return FieldType::U16;
    else
        return FieldType::U32;
}

template <class T>
FieldValue toValue(const T& v)
{
    if constexpr (std::is_same_v<T, std::string>)
        return v;
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(v);
    else
        return static_cast<std::uint32_t>(v);
}

// Narrowing uses static_cast, so an integer too wide for the field wraps: 300 written to a
// std::uint8_t field becomes 44. A text field given a number reads as an empty string.
template <class T>
T fromValue(const FieldValue& v)
{
    if constexpr (std::is_same_v<T, std::string>) {
        const auto* text = std::get_if<std::string>(&v);
        return text ? *text : std::string{};
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(FieldDouble(v));
    } else {
        return static_cast<T>(FieldInteger(v));
    }
}

template <class R>
R& recordOf(CConfig& c, CProcess& p)
{
    if constexpr (std::is_same_v<R, CConfig>)
        return c;
    else
        return p;
}

template <class R>
const R& recordOf(const CConfig& c, const CProcess& p)
{
    if constexpr (std::is_same_v<R, CConfig>)
        return c;
    else
        return p;
}

template <class R, auto Member, auto Setter>
struct Accessor {
    using Field = std::remove_cvref_t<decltype(std::declval<R&>().*Member)>;
    using Traits = ArrayTraits<Field>;
    using Element = typename Traits::Element;

    static FieldValue get(const CConfig& c, const CProcess& p, std::size_t index)
    {
        const Field& field = recordOf<R>(c, p).*Member;
        // Arrays are read with at(), which throws std::out_of_range for an index at or past Count.
        // A single value ignores the index.
        if constexpr (Traits::Count > 1)
            return toValue(field.at(index));
        else
            return toValue(field);
    }

    static bool set(CConfig& c, CProcess& p, std::size_t index, const FieldValue& value)
    {
        R& record = recordOf<R>(c, p);
        if constexpr (Traits::Count > 1)
            return (record.*Setter)(index, fromValue<Element>(value));
        else
            return (record.*Setter)(fromValue<Element>(value));
    }
};

template <class R, auto Member, auto Setter>
RecordField field(std::string_view name, std::uint32_t fileElements = ~0U)
{
    using A = Accessor<R, Member, Setter>;
    constexpr std::size_t count = A::Traits::Count;
    // Limits the file mask to real elements. With Count 4, all is 0b1111, so the default of all
    // bits set keeps elements 0-3 and nothing more. The shift is guarded because shifting a 32-bit
    // value by 32 or more is undefined.
    const std::uint32_t all = count >= 32 ? ~0U : (1U << count) - 1U;
    return RecordField{name,
                       std::is_same_v<R, CConfig> ? kConfigGroup : kProcessGroup,
                       typeOf<typename A::Element>(),
                       count,
                       fileElements & all,
                       &A::get,
                       &A::set};
}

// Each macro turns the member name into the catalogue name and prefixes Set to it to name the
// setter. So a field can be listed only if its setter is named Set plus the field's name.
#define RV_CONFIG_FIELD(Name) field<CConfig, &CConfig::Name, &CConfig::Set##Name>(#Name)
#define RV_PROCESS_FIELD(Name, ...) \
    field<CProcess, &CProcess::Name, &CProcess::Set##Name>(#Name __VA_OPT__(, ) __VA_ARGS__)

std::vector<RecordField> buildCatalogue()
{
    return {
        RV_CONFIG_FIELD(ModuleConstruction),
        RV_CONFIG_FIELD(ConfigurationName),
        RV_CONFIG_FIELD(InstalledModulesCopy),
        RV_CONFIG_FIELD(PermissibleAddressesLow),
        RV_CONFIG_FIELD(PermissibleAddressesHigh),
        RV_CONFIG_FIELD(InputCardType),
        RV_CONFIG_FIELD(ConverterSettings),
        RV_CONFIG_FIELD(RelayCardType),
        RV_CONFIG_FIELD(RelayCard2Type),
        RV_CONFIG_FIELD(SystemDefinitions),
        RV_CONFIG_FIELD(LimitControlMode),
        RV_CONFIG_FIELD(LimitInput),
        RV_CONFIG_FIELD(LimitFunction),
        RV_CONFIG_FIELD(Limit4Function),
        RV_CONFIG_FIELD(AnalogControl),
        RV_CONFIG_FIELD(Switches),
        RV_CONFIG_FIELD(AnalogTimeConstant),
        RV_CONFIG_FIELD(LimitModeBits),
        RV_CONFIG_FIELD(LimitTime),
        RV_CONFIG_FIELD(RelayControl),
        RV_CONFIG_FIELD(BinaryInput),
        RV_CONFIG_FIELD(RotationDirection),

        RV_PROCESS_FIELD(ProcessFlags),
        RV_PROCESS_FIELD(MinMeasuringTime),
        RV_PROCESS_FIELD(ProcessName),
        RV_PROCESS_FIELD(SpeedUnit),
        RV_PROCESS_FIELD(MachineFactor),
        RV_PROCESS_FIELD(NominalSpeed),
        RV_PROCESS_FIELD(PulsesPerRotation),
        RV_PROCESS_FIELD(LimitLower),
        RV_PROCESS_FIELD(LimitUpper),
        RV_PROCESS_FIELD(LimitPulses),
        RV_PROCESS_FIELD(AnalogStart),
        RV_PROCESS_FIELD(AnalogFinal),
        RV_PROCESS_FIELD(SpeedDeviation),
        RV_PROCESS_FIELD(TestUpper),
        RV_PROCESS_FIELD(TestLower),
        // Files keep the codes of levels 1 to 3 and the rights of levels 2 to 4.
        RV_PROCESS_FIELD(PasswordCode, 0b1110U),
        RV_PROCESS_FIELD(EnableMask, 0b11100U),
    };
}

#undef RV_CONFIG_FIELD
#undef RV_PROCESS_FIELD

} // namespace

std::span<const RecordField> RecordFields()
{
    // A function-local static, built on the first call with thread-safe initialisation. It lives
    // for the whole run, so the returned span and the pointers from FindRecordField stay valid.
    static const std::vector<RecordField> catalogue = buildCatalogue();
    return catalogue;
}

const RecordField* FindRecordField(std::string_view name)
{
    // Linear search in catalogue order; the first entry with exactly that name wins.
    for (const RecordField& f : RecordFields())
        if (f.Name == name)
            return &f;
    return nullptr;
}

std::uint32_t FieldInteger(const FieldValue& value)
{
    if (const auto* i = std::get_if<std::uint32_t>(&value))
        return *i;
    // Doubles are clamped and truncated: -3.5 gives 0, 12.9 gives 12, 5e9 gives 0xFFFFFFFF. A text
    // gives 0.
    if (const auto* d = std::get_if<double>(&value))
        return *d <= 0.0 ? 0U : *d >= 4294967295.0 ? 0xFFFFFFFFU : static_cast<std::uint32_t>(*d);
    return 0;
}

double FieldDouble(const FieldValue& value)
{
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::uint32_t>(&value))
        return static_cast<double>(*i);
    return 0.0;
}

} // namespace rv
