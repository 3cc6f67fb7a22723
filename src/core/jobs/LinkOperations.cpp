/*
 * Adapts the link's telegram calls to the DeviceOperations interface: each operation forwards the
 * module address to the CCommLink method of the same name.
 */
#include "core/jobs/LinkOperations.h"

#include "core/link/CommLink.h"

namespace rv {

bool LinkOperations::ReadConfiguration(std::uint8_t m)
{
    // The link signals success with a nonzero value; every operation here except ProbeLink turns
    // that into a bool.
    return m_link.ReadConfiguration(m) != 0;
}

bool LinkOperations::ReadProcess(std::uint8_t m)
{
    return m_link.ReadProcess(m) != 0;
}

bool LinkOperations::WriteConfiguration(std::uint8_t m)
{
    return m_link.WriteConfiguration(m) != 0;
}

bool LinkOperations::WriteProcess(std::uint8_t m)
{
    return m_link.WriteProcess(m) != 0;
}

bool LinkOperations::ReadSoftwareVersion(std::uint8_t m)
{
    return m_link.ReadSoftwareVersion(m) != 0;
}

bool LinkOperations::ReadStatus(std::uint8_t m)
{
    return m_link.ReadStatus(m) != 0;
}

bool LinkOperations::ReadDeviceInformation(std::uint8_t m)
{
    return m_link.ReadDeviceInformation(m) != 0;
}

bool LinkOperations::ReadCommand(std::uint8_t m)
{
    return m_link.ReadCommand(m) != 0;
}

bool LinkOperations::WriteCommand(std::uint8_t m)
{
    return m_link.WriteCommand(m) != 0;
}

bool LinkOperations::ReadModuleMode(std::uint8_t m)
{
    return m_link.ReadModuleMode(m) != 0;
}

bool LinkOperations::ReadSwitchSelections(std::uint8_t m)
{
    return m_link.ReadSwitchSelections(m) != 0;
}

bool LinkOperations::ReadMeasuredValues(std::uint8_t m, int selector)
{
    return m_link.ReadMeasuredValues(m, selector) != 0;
}

int LinkOperations::ProbeLink()
{
    // The result code passes through unchanged because 0 is the good case here, the opposite of
    // the other calls.
    return m_link.ProbeLink();
}

} // namespace rv
