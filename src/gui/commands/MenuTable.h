#pragma once

#include <span>
#include <string_view>

namespace rv::gui {

// One entry of a menu: a command with its text, a separator (id 0), or the place where the
// recent-file list goes.
struct MenuEntry {
    enum class Kind { Command, Separator, RecentFiles };
    Kind kind;
    int id;
    std::string_view text;
};

struct MenuDefinition {
    std::string_view title;
    std::span<const MenuEntry> entries;
};

// The menu bar of the main window, in order. The second menu is also the view's context menu.
std::span<const MenuDefinition> MainMenuTable();

// The toolbar, in order; id 0 is a gap.
std::span<const int> ToolbarCommands();

} // namespace rv::gui
