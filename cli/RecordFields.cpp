/*
 * Turns CConfig and CProcess records into name, JSON and text triples by walking the
 * RecordFields() catalogue and keeping the entries of one group. A scalar gives one value. An
 * array joins its elements, and an element the file does not hold becomes null in JSON and "-" in
 * text. ConfigFieldsOf and ProcessFieldsOf each pass a static default-built record for the other
 * argument of the getter.
 */
#include "cli/RecordFields.h"

#include "cli/JsonText.h"
#include "core/model/ChangeTracking.h"
#include "core/model/Config.h"
#include "core/model/Process.h"
#include "core/model/RecordCatalogue.h"

#include <tuple>

namespace rv::cli {

namespace {

// JSON of one element, and how a person reads it.
std::pair<std::string, std::string> shown(const FieldValue& value)
{
    // Strings and doubles are shown to people in their JSON form, so texts appear quoted; an
    // unsigned integer has the same digits in both forms.
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string json = JsonString(*text);
        return {json, json};
    }
    if (const auto* d = std::get_if<double>(&value)) {
        std::string json = JsonNumber(*d);
        return {json, json};
    }
    const std::uint64_t i = std::get<std::uint32_t>(value);
    return {JsonNumber(i), std::to_string(i)};
}

std::vector<RecordField> fieldsOf(int group, const CConfig& config, const CProcess& process)
{
    std::vector<RecordField> fields;
    for (const rv::RecordField& f : RecordFields()) {
        if (f.Group != group)
            continue;
        if (!f.IsArray()) {
            auto [json, line] = shown(f.Get(config, process, 0));
            fields.push_back({std::string(f.Name), std::move(json), std::move(line)});
            continue;
        }
        std::string json = "[";
        std::string line;
        for (std::size_t i = 0; i < f.Count; ++i) {
            const char* sep = i == 0 ? "" : ", ";
            std::string item = "null";
            std::string text = "-";
            // With Count 3 and element 1 not in the file: JSON [5, null, 7], text "5, -, 7".
            if (f.InFile(i))
                std::tie(item, text) = shown(f.Get(config, process, i));
            json += sep + item;
            line += sep + text;
        }
        fields.push_back({std::string(f.Name), json + "]", line});
    }
    return fields;
}

} // namespace

std::vector<RecordField> ConfigFieldsOf(const CConfig& record)
{
    static const CProcess unused;
    return fieldsOf(kConfigGroup, record, unused);
}

std::vector<RecordField> ProcessFieldsOf(const CProcess& record)
{
    static const CConfig unused;
    return fieldsOf(kProcessGroup, unused, record);
}

} // namespace rv::cli
