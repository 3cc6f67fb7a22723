/*
 * String ids for the main window's own texts, looked up through uiText or LoadString. The first
 * block serves the frame, the status bar and the recent-file list, and the second serves the form
 * view's captions. The enums are unnamed, so each id is a plain int.
 */
#pragma once

namespace rv::mainwin_text {

// Texts of the main window that are not command prompts.
enum : int {
    DocumentString = 128,
    AppTitle = 57344,
    Ready = 57345,
    IndicatorCaps = 59137,
    IndicatorNum = 59138,
    IndicatorScroll = 59139,
    AskToSave = 61699,
    TransferRunning = 7001,
    AcquisitionRunning = 7002,
    Txd = 7003,
    Rxd = 7004,
    ModulePaneSizing = 7005,
    RecentFileEmpty = 7006,
    CompactModule = 7052,
    CompactModuleNumbered = 7053,
};

// The form view.
enum : int {
    MotherboardGroup = 7060,
    MeasuredValues = 7061,
    Relay = 7062,
    BinaryInputs = 7063,
    DerivedValues = 7064,
    Function = 7065,
    MaxValue = 7066,
    Direction = 7067,
    AnalogGroup = 7068,
    AnalogOutput = 7069,
    RelayCardGroup = 7070,
    RelayNumbered = 7071,
    Percent = 7072,
};

} // namespace rv::mainwin_text
