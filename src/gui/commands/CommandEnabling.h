#pragma once

#include <cstdint>

namespace rv::gui {

// Everything the enabling of the commands depends on, gathered in one place so that the rules
// can be checked without a window.
struct CommandState {
    bool transferActive = false;
    bool acquisitionRunning = false;
    bool switchPending = false;
    bool interfaceSelected = false; // CommPort != 0
    bool modified = false;
    bool isFirstModule = true;
    bool isLastModule = true;
    std::uint16_t installedModules = 0;
    bool calibrationUnlocked = false;
    bool serialNumberUnlocked = false;
    bool moduleAddressUnlocked = false;
    bool initialisationUnlocked = false;
};

// Whether the command is enabled; commands without a rule are always enabled.
bool IsCommandEnabled(int id, const CommandState& state);

} // namespace rv::gui
