/*
 * Loads the settings file once, at construction, into an in-memory store keyed by section and key.
 * Reads are answered from that store, and writes are dropped. The parser works line by line: it
 * skips blank lines and ; or # comments, takes [name] as the section and trims key=value pairs,
 * and removes surrounding double quotes.
 */
#include "cli/IniSettings.h"

#include <cstdlib>
#include <fstream>

namespace rv::cli {

namespace {

std::string trimmed(const std::string& s)
{
    // Space, tab and CR are trimmed; CR covers files with CRLF line ends. An all-blank line
    // becomes empty.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

IniSettings::IniSettings() : IniSettings(DefaultFile()) {}

IniSettings::IniSettings(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::string section;
    // A file that cannot be opened fails the first getline, leaving the store empty.
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        // Keys that come before any section header are filed under an empty section name.
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = trimmed(line.substr(eq + 1));
        // key = "a b" stores a b; a lone quote character is kept as it is.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        m_values.writeString(section, trimmed(line.substr(0, eq)), value);
    }
}

std::filesystem::path IniSettings::DefaultFile()
{
    std::filesystem::path base;
    // A non-empty XDG_CONFIG_HOME wins over HOME/.config. With neither set, the empty path
    // returned cannot be opened, so no settings are loaded.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        return {};
    return base / "Morvel" / "RV6200.conf";
}

std::optional<std::string> IniSettings::readString(std::string_view section,
                                                   std::string_view key) const
{
    return m_values.readString(section, key);
}

// Writes are discarded, so the file is never changed.
void IniSettings::writeString(std::string_view, std::string_view, std::string_view) {}

} // namespace rv::cli
