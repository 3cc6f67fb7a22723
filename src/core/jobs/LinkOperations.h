#pragma once

#include "core/jobs/DeviceOperations.h"

namespace rv {

class CCommLink;

// The device operations on the real link (or the simulator behind it): the link's telegram
// catalogue, with the document attached to the link receiving what is read.
class LinkOperations final : public DeviceOperations {
public:
    explicit LinkOperations(CCommLink& link) : m_link(link) {}

    bool ReadConfiguration(std::uint8_t module) override;
    bool ReadProcess(std::uint8_t module) override;
    bool WriteConfiguration(std::uint8_t module) override;
    bool WriteProcess(std::uint8_t module) override;
    bool ReadSoftwareVersion(std::uint8_t module) override;
    bool ReadStatus(std::uint8_t module) override;
    bool ReadDeviceInformation(std::uint8_t module) override;
    bool ReadCommand(std::uint8_t module) override;
    bool WriteCommand(std::uint8_t module) override;
    bool ReadModuleMode(std::uint8_t module) override;
    bool ReadSwitchSelections(std::uint8_t module) override;
    bool ReadMeasuredValues(std::uint8_t module, int selector) override;
    int ProbeLink() override;

private:
    CCommLink& m_link;
};

} // namespace rv
