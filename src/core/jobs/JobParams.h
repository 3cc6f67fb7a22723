#pragma once

#include "core/ui/Prompter.h"

#include <cstdint>
#include <mutex>

namespace rv {

class StatusIndicator;
class TransferReceiver;
class PresenceReceiver;
class SearchReceiver;
class ModuleReadReceiver;
class CommandReceiver;

// Work order of the read, write and presence jobs. The starter hands it over on the heap;
// the job copies it and frees it before its first telegram.
struct TransferJobParams {
    WindowRef TargetWindow = nullptr;        // owner of the job's message boxes
    TransferReceiver* Target = nullptr;      // read / write: result messages
    PresenceReceiver* PresenceTarget = nullptr;
    StatusIndicator* StatusWindow = nullptr; // main window's status panes
    bool WithConfiguration = false;
    bool WithProcess = false;
    std::uint16_t ModuleMask = 0;
    std::mutex* Lock = nullptr;              // the link's LinkLock
};

// Work order of the search and the single-module jobs.
struct ModuleJobParams {
    WindowRef TargetWindow = nullptr;
    SearchReceiver* SearchTarget = nullptr;
    ModuleReadReceiver* ReadTarget = nullptr;
    CommandReceiver* CommandTarget = nullptr;
    StatusIndicator* StatusWindow = nullptr; // optional
    std::uint8_t ModuleAddress = 0;
    std::mutex* Lock = nullptr;
};

} // namespace rv
