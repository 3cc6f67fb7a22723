#pragma once

#include "core/ui/SettingsStore.h"

#include <QSettings>
#include <memory>

namespace rv::gui {

// The per-user settings on QSettings, organisation "Morvel", application "RV6200", with the
// sections and keys the program has always used ("Settings/CommPort", ...).
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    // For tests: settings in a file of their own.
    explicit QtSettingsStore(const QString& iniFile);

    std::optional<std::string> readString(std::string_view section,
                                          std::string_view key) const override;
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    using SettingsStore::readString;

    void remove(std::string_view section, std::string_view key);
    void sync();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace rv::gui
