#pragma once

#include <memory>

namespace rv {
class CInputCheck;
}

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;
struct SheetDescription;

// The eighteen sheet commands of the Configuration, Process and RV6200 menus, dispatched
// from the table of sheet descriptions. It owns the program's one input-check object, whose
// error boxes belong to the sheet open at the time.
class SheetCommands {
public:
    SheetCommands(RV6200_App& app, RV6200_MainFrame& frame);
    ~SheetCommands();
    SheetCommands(const SheetCommands&) = delete;
    SheetCommands& operator=(const SheetCommands&) = delete;

    void run(int command);

private:
    void runParameterSheet(const SheetDescription& sheet);
    void runDeviceSheet(const SheetDescription& sheet);
    bool ensureInstallation();

    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
    std::unique_ptr<CInputCheck> m_inputCheck;
};

} // namespace rv::gui
