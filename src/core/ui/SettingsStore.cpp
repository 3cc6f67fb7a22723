/*
 * Builds the text and integer accessors of SettingsStore on its two virtual primitives, readString
 * and writeString, and backs InMemorySettingsStore with a mutex-guarded map. Integers are stored
 * as their decimal text, so a value written by writeInt reads back through readInt. The fallback
 * overloads turn a missing or unparsable entry into the caller's default.
 */
#include "core/ui/SettingsStore.h"

#include <charconv>

namespace rv {

std::string SettingsStore::readString(std::string_view section, std::string_view key,
                                      std::string_view fallback) const
{
    auto value = readString(section, key);
    return value ? *value : std::string(fallback);
}

std::optional<long long> SettingsStore::readInt(std::string_view section,
                                                std::string_view key) const
{
    auto text = readString(section, key);
    if (!text)
        return std::nullopt;
    long long value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars rejects leading spaces, a plus sign and an empty string, and the end check
    // rejects trailing text. So "12" gives 12, while "12 ", "+12" and a value beyond the long long
    // range give nullopt.
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

long long SettingsStore::readInt(std::string_view section, std::string_view key,
                                 long long fallback) const
{
    return readInt(section, key).value_or(fallback);
}

void SettingsStore::writeInt(std::string_view section, std::string_view key, long long value)
{
    writeString(section, key, std::to_string(value));
}

static std::string joinKey(std::string_view section, std::string_view key)
{
    // "Settings" and "CommPort" become the map key "Settings/CommPort".
    std::string joined(section);
    joined += '/';
    joined += key;
    return joined;
}

std::optional<std::string> InMemorySettingsStore::readString(std::string_view section,
                                                             std::string_view key) const
{
    // One mutex guards both reads and writes, and the found value is copied into the result while
    // the lock is held.
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(joinKey(section, key));
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void InMemorySettingsStore::writeString(std::string_view section, std::string_view key,
                                        std::string_view value)
{
    std::lock_guard lock(m_mutex);
    m_values[joinKey(section, key)] = std::string(value);
}

} // namespace rv
