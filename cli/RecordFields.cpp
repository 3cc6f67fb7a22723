#include "cli/RecordFields.h"

#include "cli/JsonText.h"
#include "core/model/Config.h"
#include "core/model/Process.h"

#include <array>
#include <optional>
#include <type_traits>

namespace rv::cli {

namespace {

std::string text(double v) { return JsonNumber(v); }
std::string text(std::uint64_t v) { return std::to_string(v); }

class FieldList {
public:
    void number(const char* name, double v) { add(name, JsonNumber(v), text(v)); }
    void integer(const char* name, std::uint64_t v) { add(name, JsonNumber(v), text(v)); }
    void string(const char* name, const std::string& v)
    {
        add(name, JsonString(v), JsonString(v));
    }

    template <class T, std::size_t N>
    void array(const char* name, const std::array<T, N>& values)
    {
        std::array<std::optional<T>, N> present;
        for (std::size_t i = 0; i < N; ++i)
            present[i] = values[i];
        partial(name, present);
    }

    template <class T, std::size_t N>
    void partial(const char* name, const std::array<std::optional<T>, N>& values)
    {
        std::string json = "[";
        std::string line;
        for (std::size_t i = 0; i < N; ++i) {
            const char* sep = i == 0 ? "" : ", ";
            std::string item = "null";
            std::string shown = "-";
            if (values[i]) {
                if constexpr (std::is_floating_point_v<T>) {
                    item = JsonNumber(static_cast<double>(*values[i]));
                    shown = text(static_cast<double>(*values[i]));
                } else {
                    item = JsonNumber(static_cast<std::uint64_t>(*values[i]));
                    shown = item;
                }
            }
            json += sep + item;
            line += sep + shown;
        }
        add(name, json + "]", line);
    }

    std::vector<RecordField> take() { return std::move(m_fields); }

private:
    void add(const char* name, std::string json, std::string line)
    {
        m_fields.push_back({name, std::move(json), std::move(line)});
    }
    std::vector<RecordField> m_fields;
};

} // namespace

std::vector<RecordField> ConfigFieldsOf(const CConfig& c)
{
    FieldList f;
    f.integer("ModuleConstruction", c.ModuleConstruction);
    f.string("ConfigurationName", c.ConfigurationName);
    f.integer("InstalledModulesCopy", c.InstalledModulesCopy);
    f.integer("PermissibleAddressesLow", c.PermissibleAddressesLow);
    f.integer("PermissibleAddressesHigh", c.PermissibleAddressesHigh);
    f.integer("InputCardType", c.InputCardType);
    f.integer("ConverterSettings", c.ConverterSettings);
    f.integer("RelayCardType", c.RelayCardType);
    f.integer("RelayCard2Type", c.RelayCard2Type);
    f.array("SystemDefinitions", c.SystemDefinitions);
    f.array("LimitControlMode", c.LimitControlMode);
    f.array("LimitInput", c.LimitInput);
    f.array("LimitFunction", c.LimitFunction);
    f.integer("Limit4Function", c.Limit4Function);
    f.array("AnalogControl", c.AnalogControl);
    f.array("Switches", c.Switches);
    f.array("AnalogTimeConstant", c.AnalogTimeConstant);
    f.array("LimitModeBits", c.LimitModeBits);
    f.array("LimitTime", c.LimitTime);
    f.array("RelayControl", c.RelayControl);
    f.array("BinaryInput", c.BinaryInput);
    f.array("RotationDirection", c.RotationDirection);
    return f.take();
}

std::vector<RecordField> ProcessFieldsOf(const CProcess& p)
{
    FieldList f;
    f.integer("ProcessFlags", p.ProcessFlags);
    f.number("MinMeasuringTime", p.MinMeasuringTime);
    f.string("ProcessName", p.ProcessName);
    f.array("SpeedUnit", p.SpeedUnit);
    f.array("MachineFactor", p.MachineFactor);
    f.array("NominalSpeed", p.NominalSpeed);
    f.array("PulsesPerRotation", p.PulsesPerRotation);
    f.array("LimitLower", p.LimitLower);
    f.array("LimitUpper", p.LimitUpper);
    f.array("LimitPulses", p.LimitPulses);
    f.array("AnalogStart", p.AnalogStart);
    f.array("AnalogFinal", p.AnalogFinal);
    f.number("SpeedDeviation", p.SpeedDeviation);
    f.array("TestUpper", p.TestUpper);
    f.array("TestLower", p.TestLower);
    std::array<std::optional<std::uint32_t>, 4> codes{};
    for (std::size_t level = 1; level <= 3; ++level)
        codes[level] = p.PasswordCode[level];
    f.partial("PasswordCode", codes);
    std::array<std::optional<std::uint8_t>, 6> rights{};
    for (std::size_t level = 2; level <= 4; ++level)
        rights[level] = p.EnableMask[level];
    f.partial("EnableMask", rights);
    return f.take();
}

} // namespace rv::cli
