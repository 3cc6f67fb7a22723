#pragma once

#include <string>

namespace rv {

class SettingsStore;

// The device behind "Serial Interface COM<port>": the path stored under "Ports"/"COM<port>"
// when there is one, else the n-th standard serial device (/dev/ttyS<port-1>). Ports below 1
// have no device and give an empty path.
std::string PortDevicePath(int port, const SettingsStore* settings);

} // namespace rv
