#pragma once

namespace rv::gui::help {

// Pages and anchors of the bundled manual that the program opens directly. The link check of
// the tests walks these too, so a renamed anchor cannot leave a Help button on a blank page.
inline constexpr char Contents[] = "index.html";
inline constexpr char SelectModules[] = "parameters.html#select-modules";
inline constexpr char PasswordEntry[] = "parameters.html#password-entry";
inline constexpr char PasswordChange[] = "parameters.html#password-change";
inline constexpr char ModulesInstalled[] = "installation.html#modules-installed";
inline constexpr char SettingsInterface[] = "interface.html#settings-interface";
inline constexpr char ReferenceCalibration[] = "service.html#reference-frequency";
inline constexpr char SerialNumber[] = "service.html#serial-number";
inline constexpr char DisplayInterval[] = "live.html#display-interval";
inline constexpr char ParameterSheets[] = "parameters.html#parameter-sheets";
inline constexpr char DeviceSheets[] = "parameters.html#device-sheets";

inline constexpr const char* AllTopics[] = {Contents,         SelectModules,   PasswordEntry,
                                            PasswordChange,
                                            ModulesInstalled, SettingsInterface,
                                            ReferenceCalibration, SerialNumber, DisplayInterval,
                                            ParameterSheets,  DeviceSheets};

} // namespace rv::gui::help
