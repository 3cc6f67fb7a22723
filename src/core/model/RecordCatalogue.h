#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace rv {

class CConfig;
class CProcess;

enum class FieldType { U8, U16, U32, F64, Text };

// One element of a field as the catalogue hands it out: every integer width as u32.
using FieldValue = std::variant<std::uint32_t, double, std::string>;

// One parameter of a module's records, as the pages, the command-line tool, the print-out and
// the comparison see it. The file codec and the telegrams keep their own explicit order; this
// is the list they are checked against.
struct RecordField {
    std::string_view Name;
    int Group;          // kProcessGroup or kConfigGroup
    FieldType Type;
    std::size_t Count;  // 1 for a single value
    // Bit i set: element i is kept in configuration files. The factory password and the
    // rights of the levels a file does not carry are left out.
    std::uint32_t FileElements;

    // Read element `index` (0 for a single value).
    FieldValue (*Get)(const CConfig& config, const CProcess& process, std::size_t index);
    // Write element `index` through the record's setter, so that the change masks follow.
    // Returns what the setter returns: true when the value was unchanged.
    bool (*Set)(CConfig& config, CProcess& process, std::size_t index, const FieldValue& value);

    bool IsArray() const { return Count > 1; }
    bool InFile(std::size_t index) const { return (FileElements >> index) & 1U; }
};

// Every field of CConfig and CProcess that files and modules carry, configuration fields
// first, each group in its file order. Derived values (PercentFactor) and bookkeeping
// (InstalledRank, ModuleAddress, ConfigAccessCode) are not parameters and are not listed.
std::span<const RecordField> RecordFields();

// The field of that name, or nullptr.
const RecordField* FindRecordField(std::string_view name);

// Converts a value for a field of the given type: integers are cut to the field's width,
// doubles and integers convert into each other, a text stays a text.
std::uint32_t FieldInteger(const FieldValue& value);
double FieldDouble(const FieldValue& value);

} // namespace rv
