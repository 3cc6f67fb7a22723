#pragma once

#include "core/ui/SettingsStore.h"

#include <filesystem>

namespace rv::cli {

// The program's stored settings, read from the file in which the desktop program keeps them
// ($XDG_CONFIG_HOME or ~/.config, "Morvel/RV6200.conf", sections and keys as the program's
// own). Read only: the command line never changes the person's settings.
class IniSettings final : public SettingsStore {
public:
    IniSettings();
    explicit IniSettings(const std::filesystem::path& file);

    std::optional<std::string> readString(std::string_view section,
                                          std::string_view key) const override;
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    using SettingsStore::readString;

    static std::filesystem::path DefaultFile();

private:
    InMemorySettingsStore m_values;
};

} // namespace rv::cli
