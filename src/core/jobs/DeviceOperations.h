#pragma once

#include <cstdint>

namespace rv {

// The telegram operations the device workflows run, one module at a time. Each returns
// whether it succeeded; a failure has already been shown by the link. Callers hold LinkLock.
// The workflows see the catalogue only through this, so that each job can be exercised
// against a scripted installation as well as against the simulator.
class DeviceOperations {
public:
    virtual ~DeviceOperations() = default;

    virtual bool ReadConfiguration(std::uint8_t module) = 0;
    virtual bool ReadProcess(std::uint8_t module) = 0;
    // A successful write clears the module's bit in the group's not-written mask.
    virtual bool WriteConfiguration(std::uint8_t module) = 0;
    virtual bool WriteProcess(std::uint8_t module) = 0;

    virtual bool ReadSoftwareVersion(std::uint8_t module) = 0;
    virtual bool ReadStatus(std::uint8_t module) = 0;
    virtual bool ReadDeviceInformation(std::uint8_t module) = 0;
    virtual bool ReadCommand(std::uint8_t module) = 0;
    virtual bool WriteCommand(std::uint8_t module) = 0;

    virtual bool ReadModuleMode(std::uint8_t module) = 0;
    virtual bool ReadSwitchSelections(std::uint8_t module) = 0;
    virtual bool ReadMeasuredValues(std::uint8_t module, int selector) = 0;

    // The presence probe: one send without retries; the link's result code (0 = intact echo
    // while no answer was expected).
    virtual int ProbeLink() = 0;
};

} // namespace rv
