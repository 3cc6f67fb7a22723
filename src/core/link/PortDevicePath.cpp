/*
 * Turns a port number into a device path, preferring a non-empty mapping from the settings over
 * /dev/ttyS<port-1>, so port 1 defaults to /dev/ttyS0.
 */
#include "core/link/PortDevicePath.h"

#include "core/ui/SettingsStore.h"

namespace rv {

std::string PortDevicePath(int port, const SettingsStore* settings)
{
    if (port < 1)
        return {};
    if (settings) {
        auto mapped = settings->readString("Ports", "COM" + std::to_string(port));
        if (mapped && !mapped->empty())
            return *mapped;
    }
    return "/dev/ttyS" + std::to_string(port - 1);
}

} // namespace rv
