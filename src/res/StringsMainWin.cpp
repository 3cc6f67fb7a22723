/*
 * Publishes the main window's texts as strings::mainwin. The groups follow the menus (File, the
 * device, Configuration, Process, Service, View, Settings and Help), not the numbers: 57609
 * precedes 57606, 32800 sits between 32772 and 32773, and 32784 comes before 32783. 57616 to 57619
 * share one text. 59137 to 59139 are the keyboard-state panes of the status bar, and 7003 and 7004
 * label the transmit and receive panes. 61699 takes the document name in %1.
 */
#include "res/StringTable.h"

namespace rv {

// The main window: command prompts (under the command ids; each is also the button's
// tooltip), the status panes, the close refusals and the texts of the main view.
// "Ready" (57345), the idle prompt of pane 0, lives with the jobs' texts, which show it too.
static constexpr StringEntry kEntries[] = {
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {61699, "Save changes to %1?"},

    // File
    {57600, "Create a new document"},
    {57601, "Open an existing document"},
    {57603, "Save the active document"},
    {57604, "Save the active document with a new name"},
    {57607, "Print the active document"},
    {57609, "Display full pages"},
    {57606, "Change the printer and printing options"},
    {57616, "Open this document"},
    {57617, "Open this document"},
    {57618, "Open this document"},
    {57619, "Open this document"},
    {57665, "Quit the application; prompts to save documents"},

    // RV6200
    {32768, "Shows the previous Compact Module."},
    {32769, "Shows the next Compact Module."},
    {32770, "Starts reading the measured data of the current Compact Module."},
    {32771, "Stops reading the measured data."},
    {32772, "Sends commands to the RV6200 Compact Modules."},
    {32800, "Shows the status of the RV6200 Compact Modules."},
    {32773, "Reads RV6200 Configuration and Process Parameters."},
    {32774, "Writes RV6200 Configuration and Process Parameters."},
    {32775, "Shows the device information of the RV6200 Compact Modules."},

    // Configuration
    {32776, "Edits the Configuration Parameters <System Settings>."},
    {32777, "Edits the Configuration Parameters <System Definitions>."},
    {32778, "Edits the Configuration Parameters <Analog Outputs>."},
    {32779, "Edits the Configuration Parameters <Limit Control>."},
    {32780, "Edits the Configuration Parameters <Limit Time Control>."},
    {32781, "Edits the Configuration Parameters <Relay Control>."},
    {32782, "Edits the Configuration Parameters <Binary Inputs>."},
    {32784, "Edits the Configuration Parameters <Switches>."},
    {32783, "Edits the Configuration Parameters <Rotation Direction>."},
    {32785, "Defines the Compact Modules installed."},

    // Process
    {32786, "Edits the Process Parameters <System Settings>."},
    {32787, "Edits the Process Parameters <Sensor Monitor>."},
    {32788, "Edits the Process Parameters <Analog Outputs>."},
    {32789, "Edits the Process Parameters <Limit Values>."},
    {32790, "Edits the Process Parameters <Test Values>."},
    {32792, "Edits the Process Parameters <Parameter Enable>."},
    {32791, "Enters or changes a Password."},

    // Service
    {32793, "Calibrates the reference frequency."},
    {32794, "Calibrates the analog outputs."},
    {32795, "Enters the serial numbers."},
    {32796, "Changes the module address of a Compact Module."},
    {32797, "Initialises the parameters of a Compact Module."},

    // View, Settings, Help
    {59392, "Show or hide the toolbar"},
    {59393, "Show or hide the status bar"},
    {32798, "Selects the serial interface for the communication with the RV6200."},
    {32799, "Sets the display interval of the measured data."},
    {57667, "List Help topics"},
    {57664, "Display program information, version number and copyright"},

    // Status panes and close refusals
    {7001, "PC <=> RV6200 is Up or Downloading Parameters. Please wait!"},
    {7002, "Please turn off DAQ befor closing!"},
    {7003, "TXD"},
    {7004, "RXD"},
    {7005, "Module 88"},
    {7006, "Recent File"},

    // Closing with changes not yet written to the modules
    {7030, "Parameter PC => RV6200"},
    {7031, "Progress"},
    {7032, "Please wait: Parameter are written."},

    // Selecting the modules of a transfer, and the installation
    {7033, "Select  < Modules >"},
    {7034, "Parameter"},
    {7035, "Configuration"},
    {7036, "Process"},
    {7037, "Text / Comments"},
    {7038, "Compact Module"},
    {7039, "Select all Modules Installed"},
    {7040, "RV6200-Anlage durchsuchen"},
    {7041, "Configuration  < Modules Installed >"},
    {7042, "Compact Modules Installed"},
    {7043, "Search RV6200 Installation"},

    // The main view
    {7052, " Compact Module "},
    {7053, " Compact Module - %1 "},
    {7060, " RVMB7710 "},
    {7061, "Measured Values"},
    {7062, "Relay"},
    {7063, "Binary Inputs"},
    {7064, "Derived Values"},
    {7065, "Function"},
    {7066, "Max Value"},
    {7067, "Direction"},
    {7068, " RVA7730 "},
    {7069, "Analog Output"},
    {7070, " RVX7720 "},
    {7071, "Relay %1"},
    {7072, "%"},
    {8089, "None"},
    {8090, "AbsoluteA"},
    {8091, "AbsoluteB"},
    {8092, "AbsoluteC"},
    {8093, "FunctionABC"},
    {8094, "MaxMem"},
    {8096, "None"},
    {8097, "MajorVoteABC"},
    {8098, "MaxABC"},
    {8099, "MinABC"},
    {8100, "SigmaABC"},
    {8101, "SigmaAB"},
    {8102, "SigmaBC"},
    {8103, "SigmaCA"},
    {8104, "DeltaAB"},
    {8105, "DeltaBC"},
    {8106, "DeltaCA"},
    {8107, "RatioAB"},
    {8108, "Accel2"},
    {8109, "Accel1"},
};

// 7053 takes one argument in %1, while 7052 is the same caption without it; the spaces at both
// ends are part of both texts. The short function names form two runs, 8089 to 8094 and 8096 to
// 8109, and each run begins with "None". Id 8095 is absent, so the runs do not join.
const std::span<const StringEntry> strings::mainwin(kEntries);

} // namespace rv
