#pragma once

#include <string>
#include <vector>

namespace rv {
class SettingsStore;
}

namespace rv::gui {

// The four most recently used configuration files, newest first, kept in
// "Recent File List"/"File1".."File4" and written whenever the list changes.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    explicit RecentFileList(SettingsStore& settings);

    const std::vector<std::string>& files() const { return m_files; }
    void add(const std::string& path);
    void remove(const std::string& path);

private:
    void load();
    void save();

    SettingsStore& m_settings;
    std::vector<std::string> m_files;
};

} // namespace rv::gui
