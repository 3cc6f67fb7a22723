#pragma once

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;

// The "&Service" menu's dialogs on the current module: reference frequency and analog output
// calibration (both need the "Service" right), serial numbers and the module-address mode.
// The menu enables them only where the "Service" settings unlock them.
class ServiceCommands {
public:
    // The addressing chosen at program start: every module has its own address.
    static constexpr int kIndividualAddress = 1;

    ServiceCommands(RV6200_App& app, RV6200_MainFrame& frame);
    ~ServiceCommands();
    ServiceCommands(const ServiceCommands&) = delete;
    ServiceCommands& operator=(const ServiceCommands&) = delete;

    void OnReferenceCalibration();
    void OnAnalogOutputCalibration();
    void OnSerialNumber();
    void OnModuleAddress();

    // Kept for the run only; nothing else in the program reads it yet.
    int ModuleAddressMode() const { return m_moduleAddressMode; }

private:
    bool mayCalibrate();

    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
    int m_moduleAddressMode = kIndividualAddress;
};

} // namespace rv::gui
