/*
 * Keeps the recent paths, most recent first and at most kSize of them, in the settings section
 * "Recent File List" under keys File1, File2 and so on. Loading skips empty and repeated entries,
 * and every change is written back at once.
 */
#include "gui/mainwin/RecentFileList.h"

#include "core/ui/SettingsStore.h"

#include <algorithm>

namespace rv::gui {

namespace {
constexpr const char* kSection = "Recent File List";

std::string keyOf(int index)
{
    // Index 0 maps to key "File1".
    return "File" + std::to_string(index + 1);
}
} // namespace

RecentFileList::RecentFileList(SettingsStore& settings)
    : m_settings(settings)
{
    load();
}

void RecentFileList::load()
{
    m_files.clear();
    for (int i = 0; i < kSize; ++i) {
        auto path = m_settings.readString(kSection, keyOf(i));
        if (path && !path->empty()
            && std::find(m_files.begin(), m_files.end(), *path) == m_files.end())
            m_files.push_back(*path);
    }
}

void RecentFileList::save()
{
    // Unused slots are written as empty strings, so stale keys from a longer list are overwritten.
    for (int i = 0; i < kSize; ++i)
        m_settings.writeString(kSection, keyOf(i),
                               i < int(m_files.size()) ? m_files[size_t(i)] : std::string());
}

void RecentFileList::add(const std::string& path)
{
    if (path.empty())
        return;
    // The new path comes first and older ones follow without it, cut to kSize; an unchanged list
    // is not written again.
    std::vector<std::string> files{path};
    for (const auto& f : m_files)
        if (f != path && int(files.size()) < kSize)
            files.push_back(f);
    if (files == m_files)
        return;
    m_files = std::move(files);
    save();
}

void RecentFileList::remove(const std::string& path)
{
    auto it = std::find(m_files.begin(), m_files.end(), path);
    if (it == m_files.end())
        return;
    m_files.erase(it);
    save();
}

} // namespace rv::gui
