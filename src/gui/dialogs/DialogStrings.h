#pragma once

namespace rv::dialog_text {

// "Changes not yet written" on closing.
enum : int {
    WriteBeforeCloseTitle = 7030,
    WriteBeforeCloseGroup = 7031,
    WriteBeforeCloseText = 7032,
};

// The module selection and installation dialogs.
enum : int {
    SelectModulesTitle = 7033,
    ParameterGroup = 7034,
    ConfigurationBox = 7035,
    ProcessBox = 7036,
    CommentDefault = 7037,
    CompactModuleGroup = 7038,
    SelectAllInstalled = 7039,
    SearchInstallationGerman = 7040,
    ModulesInstalledTitle = 7041,
    ModulesInstalledGroup = 7042,
    SearchInstallation = 7043,
    ModuleName0 = 5104, // "Module 0" .. "Module 15" follow
};

// "Settings  < Interface >" and "About RV6200 PC".
enum : int {
    InterfaceTitle = 7105,
    InterfaceCaptionLine = 7106,
    InterfaceNone = 7107,
    SerialInterface = 7108,
    AboutTitle = 7109,
    AboutProgramLine = 7110,
    AboutCommunicationLine = 7111,
    AboutVersionFormat = 7112,
    AboutMaker = 7113,
    AboutRights = 7114,
};

} // namespace rv::dialog_text
