#pragma once

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;

// "&Password...": the password dialog, and on OK its passwords into every installed module
// and the password manager.
class PasswordCommand {
public:
    PasswordCommand(RV6200_App& app, RV6200_MainFrame& frame);
    ~PasswordCommand();
    PasswordCommand(const PasswordCommand&) = delete;
    PasswordCommand& operator=(const PasswordCommand&) = delete;

    void OnPassword();

private:
    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
};

} // namespace rv::gui
