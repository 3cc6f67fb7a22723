#pragma once

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;

// "Parameter &Initialisation": the current module back to standard values and written to the
// module at once, with the main window owning the link's messages. Enabled only while the
// document's InitialisationUnlocked flag is set.
class ParameterInitialisationCommand {
public:
    ParameterInitialisationCommand(RV6200_App& app, RV6200_MainFrame& frame);
    ~ParameterInitialisationCommand();
    ParameterInitialisationCommand(const ParameterInitialisationCommand&) = delete;
    ParameterInitialisationCommand& operator=(const ParameterInitialisationCommand&) = delete;

    void OnParameterInitialisation();

private:
    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
};

} // namespace rv::gui
