#pragma once

#include <optional>

namespace rv {
class SettingsStore;
}

namespace rv::gui {

// The main window's placement as the settings keep it ("Main Window Placement"), in the
// platform-neutral terms of the original: a show command and the normal-state rectangle.
struct WindowPlacement {
    static constexpr int ShowNormal = 1;
    static constexpr int ShowMinimized = 2;
    static constexpr int ShowMaximized = 3;
    static constexpr int RestoreToMaximized = 2; // flags bit

    int flags = 0;
    int showCmd = ShowNormal;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;

    // Nothing unless all six of flags, show command and rectangle are stored; the minimised
    // and maximised positions are written for compatibility but never read back.
    static std::optional<WindowPlacement> Load(const SettingsStore& settings);
    void Save(SettingsStore& settings) const;

    // Pulls a window that was left beyond the screen's right or bottom edge back, so that at
    // least an icon's size of it stays on the screen. The window keeps its size.
    void ClampToScreen(int screenWidth, int screenHeight, int iconWidth, int iconHeight);
};

} // namespace rv::gui
