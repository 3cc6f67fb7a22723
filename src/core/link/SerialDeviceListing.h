#pragma once

#include <string>
#include <vector>

namespace rv {

// Where the listing looks. The defaults are the live system; tests point them at a fake tree.
struct SerialDeviceRoots {
    std::string SysClassTty = "/sys/class/tty";
    std::string Dev = "/dev";
    std::string ById = "/dev/serial/by-id";
};

// One serial device present on this machine.
struct SerialDevice {
    // "/dev/ttyUSB0": changes with the order in which adapters are plugged in.
    std::string KernelPath;
    // "/dev/serial/by-id/usb-FTDI_...-if00-port0"; empty when udev gave the device no name.
    std::string ByIdPath;
    // The adapter's vendor and model where known, e.g. "FTDI FT232R USB UART".
    std::string Description;

    // What to remember for a COM number: the stable name when there is one.
    const std::string& StablePath() const { return ByIdPath.empty() ? KernelPath : ByIdPath; }
};

// The serial devices present: those udev names by id first (by that name), then the other
// USB serial adapters (ttyUSB*), modems and CDC-ACM devices (ttyACM*) and built-in ports
// (ttyS*), each in numeric order. Built-in ports are listed only when the kernel found a
// UART behind them; the drivers register many more names than there are ports. Each device
// appears once. Nothing here opens a device.
std::vector<SerialDevice> ListSerialDevices(const SerialDeviceRoots& roots = {});

// The by-id name made readable when sysfs tells nothing better:
// "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0" -> "FTDI FT232R USB UART A50285BI".
std::string DescribeByIdName(const std::string& name);

} // namespace rv
