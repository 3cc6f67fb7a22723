#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace rv {

// Every user-visible text has a numeric id and is used exactly as it stands in the table,
// typos included. The table is split into one chunk per area (StringsLink.cpp, ...), so that
// each layer keeps its own texts; ids are unique across all chunks.
struct StringEntry {
    int id;
    std::string_view text;
};

namespace strings {
extern const std::span<const StringEntry> link;
extern const std::span<const StringEntry> model;
extern const std::span<const StringEntry> jobs;
extern const std::span<const StringEntry> entry;
extern const std::span<const StringEntry> access;
extern const std::span<const StringEntry> mainwin;
extern const std::span<const StringEntry> sheets;
extern const std::span<const StringEntry> service;
extern const std::span<const StringEntry> print;
extern const std::span<const StringEntry> app;
extern const std::span<const StringEntry> live;
extern const std::span<const StringEntry> compare;
} // namespace strings

// The text with this id; empty when the table has no such id.
std::string LoadString(int id);
bool HasString(int id);

// Replaces %1, %2, ... in a text by the arguments, as the framework's message formatting did.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string FormatString(int id, std::initializer_list<std::string_view> args);

// All chunks in one list, for the uniqueness check and for tools.
std::span<const std::span<const StringEntry>> AllStringChunks();

} // namespace rv
