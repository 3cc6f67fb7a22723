#pragma once

#include "core/ui/SettingsStore.h"

#include <set>
#include <string>

namespace rv::gui {

// Settings whose named sections live only in memory for this run, over a store that keeps
// everything else. The demo installation maps its ports this way without touching the
// user's stored port mapping.
class OverlaySettingsStore final : public SettingsStore {
public:
    OverlaySettingsStore(SettingsStore& base, std::set<std::string, std::less<>> sections);

    std::optional<std::string> readString(std::string_view section,
                                          std::string_view key) const override;
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    using SettingsStore::readString;

private:
    bool overlaid(std::string_view section) const;

    SettingsStore& m_base;
    std::set<std::string, std::less<>> m_sections;
    InMemorySettingsStore m_memory;
};

} // namespace rv::gui
