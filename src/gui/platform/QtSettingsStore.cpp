/*
 * Keeps each section and key pair as a single QSettings key, "section/key", with values held as
 * strings converted to and from UTF-8. The default constructor uses the per-user store for a fixed
 * organisation and application pair; the other constructor uses an INI file of the caller's
 * choice. Writes may sit in QSettings' cache until sync() or the store's destruction.
 */
#include "gui/platform/QtSettingsStore.h"

namespace rv::gui {

namespace {
// For example, section "Settings" and key "CommPort" give "Settings/CommPort", which QSettings
// treats as key CommPort in group Settings.
QString keyOf(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/')
           + QString::fromUtf8(key.data(), qsizetype(key.size()));
}
} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Morvel"), QStringLiteral("RV6200")))
{
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

std::optional<std::string> QtSettingsStore::readString(std::string_view section,
                                                       std::string_view key) const
{
    const QVariant value = m_settings->value(keyOf(section, key));
    // An invalid QVariant means the key is absent, so it gives nullopt; a stored empty string
    // still reads back as an empty string.
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void QtSettingsStore::writeString(std::string_view section, std::string_view key,
                                  std::string_view value)
{
    m_settings->setValue(keyOf(section, key),
                         QString::fromUtf8(value.data(), qsizetype(value.size())));
}

void QtSettingsStore::remove(std::string_view section, std::string_view key)
{
    m_settings->remove(keyOf(section, key));
}

void QtSettingsStore::sync()
{
    m_settings->sync();
}

} // namespace rv::gui
