/*
 * Looks up user-visible texts by numeric id across twelve chunks. One map from id to text is built
 * on the first lookup and used by LoadString and HasString; entries with id 0 are left out of it.
 * FormatText replaces %1..%9 in a pattern, and FormatString applies it to a looked-up text.
 */
#include "res/StringTable.h"

#include <array>
#include <unordered_map>

namespace rv {

namespace {

// The chunk order decides duplicates: emplace keeps the first entry, so an id in two chunks
// resolves to the earlier chunk.
const std::array<std::span<const StringEntry>, 12>& chunks()
{
    static const std::array<std::span<const StringEntry>, 12> all = {
        strings::link,    strings::model,   strings::jobs,    strings::entry,
        strings::access,  strings::mainwin, strings::sheets,  strings::service,
        strings::print,   strings::app,
        strings::live,
        strings::compare,
    };
    return all;
}

const std::unordered_map<int, std::string_view>& table()
{
    // A function-local static, so the map is built once on first use; C++ makes that
    // initialisation thread-safe.
    static const auto map = [] {
        std::unordered_map<int, std::string_view> m;
        for (auto chunk : chunks())
            for (const auto& e : chunk)
                if (e.id != 0)
                    m.emplace(e.id, e.text);
        return m;
    }();
    return map;
}

} // namespace

std::span<const std::span<const StringEntry>> AllStringChunks()
{
    return chunks();
}

std::string LoadString(int id)
{
    auto it = table().find(id);
    // Returns a copy, and an empty string for an unknown id.
    return it == table().end() ? std::string() : std::string(it->second);
}

bool HasString(int id)
{
    return table().count(id) != 0;
}

// Placeholders are one digit only, so "%10" is %1 followed by '0'. A placeholder beyond the
// arguments is copied literally: "%3" with two arguments stays "%3", and a '%' at the end is kept.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            size_t index = static_cast<size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// An unknown id gives an empty pattern and so an empty result.
std::string FormatString(int id, std::initializer_list<std::string_view> args)
{
    return FormatText(LoadString(id), args);
}

} // namespace rv
