/*
 * Sends each read and write by section name. Sections in the set given at construction go to an
 * in-memory store owned by this object, and all other sections go to the base store. The base
 * store is held by reference, so it must outlive this object. Nothing written to an overlaid
 * section reaches the base.
 */
#include "gui/platform/OverlaySettingsStore.h"

namespace rv::gui {

OverlaySettingsStore::OverlaySettingsStore(SettingsStore& base,
                                           std::set<std::string, std::less<>> sections)
    : m_base(base)
    , m_sections(std::move(sections))
{
}

// The set's std::less<> comparator is transparent, so a string_view can be looked up without
// building a std::string.
bool OverlaySettingsStore::overlaid(std::string_view section) const
{
    return m_sections.find(section) != m_sections.end();
}

std::optional<std::string> OverlaySettingsStore::readString(std::string_view section,
                                                            std::string_view key) const
{
    return overlaid(section) ? m_memory.readString(section, key) : m_base.readString(section, key);
}

void OverlaySettingsStore::writeString(std::string_view section, std::string_view key,
                                       std::string_view value)
{
    if (overlaid(section))
        m_memory.writeString(section, key, value);
    else
        m_base.writeString(section, key, value);
}

} // namespace rv::gui
