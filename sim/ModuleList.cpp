#include "sim/Simulator.h"

#include <charconv>
#include <set>

namespace rvsim {

namespace {

bool allDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<std::vector<ModuleSetup>> ParseModuleList(const std::string& text)
{
    std::vector<ModuleSetup> modules;
    std::set<int> seen;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t comma = text.find(',', begin);
        // The last item runs to the end of the text.
        const std::string item = trimmed(text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        const std::size_t at = item.find('@');
        if (at == std::string::npos)
            return std::nullopt;
        const std::string address = item.substr(0, at);
        const std::string version = item.substr(at + 1);
        if (!allDigits(address) || address.size() > 2)
            return std::nullopt;
        // A version is digits, optionally a point and more digits: "0.22", "1".
        const std::size_t point = version.find('.');
        const std::string whole = version.substr(0, point);
        // A version without a point gets fraction "0", so "1" is read as "1.0".
        const std::string fraction = point == std::string::npos ? "0" : version.substr(point + 1);
        // "0." leaves an empty fraction, which allDigits rejects.
        if (!allDigits(whole) || !allDigits(fraction) || whole.size() > 2)
            return std::nullopt;
        ModuleSetup setup;
        setup.address = std::stoi(address);
        const std::string number = whole + "." + fraction;
        // The digits were checked above, so from_chars sees only text like "0.22", and it does not
        // depend on the locale.
        std::from_chars(number.data(), number.data() + number.size(), setup.version);
        if (setup.address > 15 || setup.version <= 0.0 || !seen.insert(setup.address).second)
            return std::nullopt;
        modules.push_back(setup);
        if (comma == std::string::npos)
            break;
        begin = comma + 1;
    }
    return modules;
}

} // namespace rvsim
