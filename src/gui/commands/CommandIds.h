#pragma once

namespace rv::gui::cmd {

// Command ids of the menus and the toolbar. The status prompt of a command is the string with
// the same id, so these numbers are also string-table ids.
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileExportPdf = 7598; // its status prompt is string 7598
inline constexpr int FileMru1 = 57616;
inline constexpr int RecentFileCount = 4;
inline constexpr int AppExit = 57665;
inline constexpr int AppAbout = 57664;
inline constexpr int HelpTopics = 57667;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

inline constexpr int PreviousModule = 32768;
inline constexpr int NextModule = 32769;
inline constexpr int StartAcquisition = 32770;
inline constexpr int StopAcquisition = 32771;
inline constexpr int ModuleCommand = 32772;
inline constexpr int ReadParameters = 32773;
inline constexpr int WriteParameters = 32774;
inline constexpr int DeviceInfo = 32775;
inline constexpr int ConfigSystemSettings = 32776;
inline constexpr int ConfigSystemDefinitions = 32777;
inline constexpr int ConfigAnalogOutputs = 32778;
inline constexpr int ConfigLimitControl = 32779;
inline constexpr int ConfigLimitTimeControl = 32780;
inline constexpr int ConfigRelayControl = 32781;
inline constexpr int ConfigBinaryInputs = 32782;
inline constexpr int ConfigRotationDirection = 32783;
inline constexpr int ConfigSwitches = 32784;
inline constexpr int ModuleInstallation = 32785;
inline constexpr int ProcessSystemSettings = 32786;
inline constexpr int ProcessSensorMonitor = 32787;
inline constexpr int ProcessAnalogOutputs = 32788;
inline constexpr int ProcessLimitValues = 32789;
inline constexpr int ProcessTestValues = 32790;
inline constexpr int Password = 32791;
inline constexpr int ParameterEnable = 32792;
inline constexpr int ReferenceCalibration = 32793;
inline constexpr int AnalogOutputCalibration = 32794;
inline constexpr int SerialNumber = 32795;
inline constexpr int ModuleAddress = 32796;
inline constexpr int ParameterInitialisation = 32797;
inline constexpr int SettingsInterface = 32798;
inline constexpr int DisplayInterval = 32799;
inline constexpr int ModuleStatus = 32800;
// The live data's own windows (their prompts live with the live data's texts).
inline constexpr int ViewTrendPlot = 7390;
inline constexpr int ViewTelegramMonitor = 7391;
// The comparisons (their prompts live with the comparison's texts).
inline constexpr int CompareWithFile = 7960;
inline constexpr int CompareWithDevice = 7961;

} // namespace rv::gui::cmd
