#include "res/StringTable.h"

namespace rv {

// The application shell: title, document string, the interface choice and the About box.
static constexpr StringEntry kEntries[] = {
    {128, "Tachometer RV6200\nNoName\nRV6200 Document\nRV6200 Files (*.rvc)\n.rvc\n"
          "RV6200.Document\nRV6200 Document"},
    {57344, "Tachometer RV6200"},
    {7101, "Error  < Interface >"},
    {7102, "The serial interface "},
    {7103, "Com%d"},
    {7104, " is not available!"},
    {7105, "Settings < Interface >"},
    {7106, "Interface for Communication RV6200 <=> PC"},
    {7107, "None"},
    {7108, "Serial Interface COM%d"},
    {7109, "About"},
    {7110, "PC-Software for Tachometer RV6200"},
    {7111, "Communication RV6200 <=> PC"},
    {7112, "Version %s english"},
    {7113, "Morvel Messtechnik"},
    {7114, "All rights reserved."},
    {7115, "The demo installation could not be started: %1"},
    {7116, "Help"},
    {7117, "The help file %1 is not installed."},
    {7118, "RV6200 Help"},
    {7119, "&Back"},
    {7120, "&Forward"},
    {7121, "&Home"},
    // The device behind each COM number, chosen from the serial devices present.
    {7600, "&Device of the selected interface:"},
    {7601, "Standard device (%1)"},
    {7602, "%1 (not present)"},
    {7603, "&Refresh"},
    {7604, "Refresh the device list"},
};

const std::span<const StringEntry> strings::app(kEntries);

} // namespace rv
