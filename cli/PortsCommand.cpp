/*
 * Lists the serial devices, each with the COM numbers that the stored settings map onto it. For
 * every device, the device path that PortDevicePath derives from the settings for COM1 to COM9 is
 * compared with the device's paths. The output is a JSON array or one line per device. The command
 * always succeeds; in text mode an empty list also gets a message on stderr.
 */
#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/IniSettings.h"
#include "cli/JsonText.h"
#include "core/link/PortDevicePath.h"
#include "core/link/SerialDeviceListing.h"

#include <cstdio>
#include <string>
#include <vector>

namespace rv::cli {

namespace {

// The desktop program offers COM1 .. COM9.
constexpr int kPortCount = 9;

// The COM numbers the program's settings lead to this device, by either of its names.
std::vector<int> portsOf(const SerialDevice& device, const SettingsStore& settings)
{
    std::vector<int> ports;
    for (int port = 1; port <= kPortCount; ++port) {
        const std::string path = PortDevicePath(port, &settings);
        // A port matches by the kernel path or, when the device has one, by its by-id path.
        // Settings that lead COM3 to the device's by-id path give [COM3].
        if (path == device.KernelPath || (!device.ByIdPath.empty() && path == device.ByIdPath))
            ports.push_back(port);
    }
    return ports;
}

} // namespace

int RunPorts(const CliArguments& args)
{
    const IniSettings settings;
    const auto devices = ListSerialDevices();
    std::string out = args.Json ? "[" : "";
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const SerialDevice& d = devices[i];
        const auto ports = portsOf(d, settings);
        if (args.Json) {
            // One device per line in the array; an empty list prints "[]".
            out += i == 0 ? "\n  " : ",\n  ";
            out += "{\"path\": " + JsonString(d.StablePath())
                   + ", \"device\": " + JsonString(d.KernelPath)
                   + ", \"description\": " + JsonString(d.Description) + ", \"ports\": [";
            for (std::size_t p = 0; p < ports.size(); ++p)
                out += (p ? ", " : "") + std::to_string(ports[p]);
            out += "]}";
            continue;
        }
        out += EscapedLine(d.StablePath());
        // The kernel path follows an arrow only when the device has a by-id path.
        if (!d.ByIdPath.empty())
            out += "  -> " + EscapedLine(d.KernelPath);
        if (!d.Description.empty())
            out += "  " + EscapedLine(d.Description);
        for (int port : ports)
            out += "  [COM" + std::to_string(port) + "]";
        out += "\n";
    }
    if (args.Json)
        out += devices.empty() ? "]\n" : "\n]\n";
    std::fputs(out.c_str(), stdout);
    if (devices.empty() && !args.Json)
        Complain("no serial devices found");
    return kSuccess;
}

} // namespace rv::cli
