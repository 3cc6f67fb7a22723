#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace rv {

// The per-user settings, in sections and keys as the program has always kept them
// ("Settings"/"CommPort", "Service"/"PW-Calibration", ...). Values are kept as text; the
// integer accessors convert and fall back to the default on a missing or non-numeric value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> readString(std::string_view section,
                                                  std::string_view key) const = 0;
    virtual void writeString(std::string_view section, std::string_view key,
                             std::string_view value) = 0;

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    std::optional<long long> readInt(std::string_view section, std::string_view key) const;
    long long readInt(std::string_view section, std::string_view key, long long fallback) const;
    void writeInt(std::string_view section, std::string_view key, long long value);
};

// Settings that live only as long as the object: tests, and runs that must leave the
// user's stored settings untouched.
class InMemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> readString(std::string_view section,
                                          std::string_view key) const override;
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    using SettingsStore::readString;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_values; // "section/key" -> value
};

} // namespace rv
