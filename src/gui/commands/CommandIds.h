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

} // namespace rv::gui::cmd

namespace rv::gui::sid {

// Texts of the window that are not command prompts.
inline constexpr int Ready = 57345;
inline constexpr int AppTitle = 57344;
inline constexpr int DocumentString = 128;
inline constexpr int IndicatorCaps = 59137;
inline constexpr int IndicatorNum = 59138;
inline constexpr int IndicatorScroll = 59139;
inline constexpr int AskToSave = 61699;
inline constexpr int TransferRunning = 7001;
inline constexpr int AcquisitionRunning = 7002;
inline constexpr int Txd = 7003;
inline constexpr int Rxd = 7004;
inline constexpr int ModulePaneSizing = 7005;
inline constexpr int RecentFileEmpty = 7006;
inline constexpr int WriteBeforeCloseTitle = 7030;
inline constexpr int WriteBeforeCloseGroup = 7031;
inline constexpr int WriteBeforeCloseText = 7032;
inline constexpr int SelectModulesTitle = 7033;
inline constexpr int ParameterGroup = 7034;
inline constexpr int ConfigurationBox = 7035;
inline constexpr int ProcessBox = 7036;
inline constexpr int CommentDefault = 7037;
inline constexpr int CompactModuleGroup = 7038;
inline constexpr int SelectAllInstalled = 7039;
inline constexpr int SearchInstallationGerman = 7040;
inline constexpr int ModulesInstalledTitle = 7041;
inline constexpr int ModulesInstalledGroup = 7042;
inline constexpr int SearchInstallation = 7043;
inline constexpr int PasswordEntryTitle = 20203;
inline constexpr int PasswordEntrySecondLine = 20204;
inline constexpr int PasswordFieldName = 20205;
inline constexpr int CompactModule = 7052;
inline constexpr int CompactModuleNumbered = 7053;

} // namespace rv::gui::sid
