#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace rv::gui {

class CRV62PropertyPage;
struct SheetContext;

enum class SheetKind { Parameters, DeviceInfo, DeviceStatus, DeviceCommand };

using PageFactory = std::unique_ptr<CRV62PropertyPage> (*)(SheetContext&, std::uint8_t module);

// One sheet command: what the menu item opens. A parameter sheet without a page factory has
// no page written yet; its command stays disabled rather than open an empty sheet.
struct SheetDescription {
    int command;
    int caption;            // string id
    SheetKind kind;
    int group;              // kConfigGroup or kProcessGroup; -1 for the device sheets
    const char* helpTopic;
    PageFactory makePage;   // parameter sheets only
    bool consistencyAfterOk; // the limit rule's inputs change here: warn after OK
};

std::span<const SheetDescription> SheetDescriptions();
const SheetDescription* FindSheet(int command);

// False for a parameter sheet whose page is not written yet; true for every other command.
bool IsSheetAvailable(int command);

} // namespace rv::gui
