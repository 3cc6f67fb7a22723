#include "gui/mainwin/WindowPlacement.h"

#include "core/ui/SettingsStore.h"

namespace rv::gui {

namespace {
constexpr const char* kSection = "Main Window Placement";
}

std::optional<WindowPlacement> WindowPlacement::Load(const SettingsStore& settings)
{
    auto flags = settings.readInt(kSection, "wp.flags");
    auto showCmd = settings.readInt(kSection, "wp.showCmd");
    auto left = settings.readInt(kSection, "wp.left");
    auto top = settings.readInt(kSection, "wp.top");
    auto right = settings.readInt(kSection, "wp.right");
    auto bottom = settings.readInt(kSection, "wp.bottom");
    if (!flags || !showCmd || !left || !top || !right || !bottom)
        return std::nullopt;
    // An empty or inverted rectangle is no placement anyone chose.
    if (*right <= *left || *bottom <= *top)
        return std::nullopt;
    WindowPlacement wp;
    wp.flags = int(*flags);
    wp.showCmd = int(*showCmd);
    wp.left = int(*left);
    wp.top = int(*top);
    wp.right = int(*right);
    wp.bottom = int(*bottom);
    return wp;
}

void WindowPlacement::Save(SettingsStore& settings) const
{
    settings.writeInt(kSection, "wp.flags", flags);
    settings.writeInt(kSection, "wp.showCmd", showCmd);
    settings.writeInt(kSection, "wp.top", top);
    settings.writeInt(kSection, "wp.left", left);
    settings.writeInt(kSection, "wp.bottom", bottom);
    settings.writeInt(kSection, "wp.right", right);
    settings.writeInt(kSection, "wp.ptMinPosition.x", minX);
    settings.writeInt(kSection, "wp.ptMinPosition.y", minY);
    settings.writeInt(kSection, "wp.ptMaxPosition.x", maxX);
    settings.writeInt(kSection, "wp.ptMaxPosition.y", maxY);
}

void WindowPlacement::ClampToScreen(int screenWidth, int screenHeight, int iconWidth,
                                    int iconHeight)
{
    const int width = right - left;
    const int height = bottom - top;
    // Moving only the left or top edge would stretch the window across the screen edge;
    // moving the whole rectangle keeps the size the user gave it.
    if (left >= screenWidth - iconWidth) {
        left = screenWidth - iconWidth;
        right = left + width;
    }
    if (top >= screenHeight - iconHeight) {
        top = screenHeight - iconHeight;
        bottom = top + height;
    }
    // A title bar above the screen could not be grabbed to move the window back.
    if (top < 0) {
        top = 0;
        bottom = height;
    }
    if (right <= iconWidth) {
        left = iconWidth - width;
        right = iconWidth;
    }
}

} // namespace rv::gui
