#include "core/link/SerialDeviceListing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using rv::SerialDevice;

namespace {

// A machine in miniature: sysfs class entries linking to device folders with the USB
// strings, device nodes as plain files, and udev's by-id links.
class FakeMachine {
public:
    FakeMachine()
    {
        fs::create_directories(sys());
        fs::create_directories(dev());
        fs::create_directories(byId());
    }

    rv::SerialDeviceRoots roots() const
    {
        return {sys().string(), dev().string(), byId().string()};
    }

    // The sysfs entry of a tty; with deviceFolder its "device" link points there.
    fs::path tty(const std::string& name, const std::string& deviceFolder = {})
    {
        const fs::path entry = sys() / name;
        fs::create_directories(entry);
        if (!deviceFolder.empty()) {
            fs::create_directories(devices() / deviceFolder);
            fs::create_directory_symlink(devices() / deviceFolder, entry / "device");
        }
        return entry;
    }
    void node(const std::string& name) { std::ofstream(dev() / name) << ""; }
    void usbStrings(const std::string& usbDevice, const std::string& maker,
                    const std::string& product)
    {
        write(devices() / usbDevice / "manufacturer", maker);
        write(devices() / usbDevice / "product", product);
        write(devices() / usbDevice / "idVendor", "0403");
    }
    void link(const std::string& name, const std::string& kernelName)
    {
        fs::create_symlink("../../" + kernelName, byId() / name);
    }
    static void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text << '\n';
    }

    fs::path sys() const { return m_dir.path() / "sys/class/tty"; }
    fs::path devices() const { return m_dir.path() / "sys/devices"; }
    fs::path dev() const { return m_dir.path() / "dev"; }
    fs::path byId() const { return m_dir.path() / "dev/serial/by-id"; }

private:
    rv::test::TempDir m_dir;
};

} // namespace

TEST(SerialDeviceListing, ByIdFirstThenAdaptersThenRealBuiltInPortsInNumericOrder)
{
    FakeMachine m;
    // An FTDI adapter with its USB strings and a by-id link.
    m.tty("ttyUSB0", "usb1/1-1/1-1:1.0/ttyUSB0");
    m.usbStrings("usb1/1-1", "FTDI", "FT232R USB UART");
    m.node("ttyUSB0");
    m.link("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB0");
    // A CDC-ACM board whose product already names the maker.
    m.tty("ttyACM0", "usb1/1-2/1-2:1.0");
    m.usbStrings("usb1/1-2", "Arduino", "Arduino Uno");
    m.node("ttyACM0");
    m.link("usb-Arduino__www.arduino.cc__0043_7543331-if00", "ttyACM0");
    // An adapter udev named but whose sysfs strings are missing: the by-id name describes it.
    m.node("ttyUSB2");
    m.link("usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0", "ttyUSB2");
    // An adapter without udev.
    m.tty("ttyUSB1", "usb1/1-3/1-3:1.0/ttyUSB1");
    m.node("ttyUSB1");
    // Built-in ports: real ones have a device and a UART type other than 0.
    for (const char* name : {"ttyS0", "ttyS4", "ttyS10", "ttyS1", "ttyS2"})
        m.node(name);
    FakeMachine::write(m.tty("ttyS0", "pnp0/00:01") / "type", "4");
    FakeMachine::write(m.tty("ttyS10", "pci/0000:03:00.0") / "type", "4");
    m.tty("ttyS4", "pnp0/00:02"); // no type attribute: trusted
    FakeMachine::write(m.tty("ttyS1", "platform/serial8250") / "type", "0"); // phantom
    m.tty("ttyS2");                                                         // no device
    // Noise: other ttys, a sysfs entry without node, a by-id link to an adapter that is gone.
    for (const char* name : {"tty0", "console", "ttyUSBx", "ttyprintk"}) {
        m.tty(name);
        m.node(name);
    }
    m.tty("ttyUSB7", "usb1/1-4/1-4:1.0/ttyUSB7");
    m.link("usb-Gone_Adapter_123-if00-port0", "ttyUSB9");

    const auto devices = rv::ListSerialDevices(m.roots());
    struct Expected {
        const char* kernel;
        const char* byId;
        const char* description;
    };
    const Expected expected[] = {
        {"ttyACM0", "usb-Arduino__www.arduino.cc__0043_7543331-if00", "Arduino Uno"},
        {"ttyUSB0", "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "FTDI FT232R USB UART"},
        {"ttyUSB2", "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0",
         "Prolific Technology Inc. USB-Serial Controller"},
        {"ttyUSB1", "", ""},
        {"ttyS0", "", ""},
        {"ttyS4", "", ""},
        {"ttyS10", "", ""},
    };
    ASSERT_EQ(devices.size(), std::size(expected));
    for (std::size_t i = 0; i < devices.size(); ++i) {
        SCOPED_TRACE(expected[i].kernel);
        EXPECT_EQ(devices[i].KernelPath, (m.dev() / expected[i].kernel).string());
        const std::string byId = *expected[i].byId ? (m.byId() / expected[i].byId).string() : "";
        EXPECT_EQ(devices[i].ByIdPath, byId);
        EXPECT_EQ(devices[i].StablePath(), byId.empty() ? devices[i].KernelPath : byId);
        EXPECT_EQ(devices[i].Description, expected[i].description);
    }
}

TEST(SerialDeviceListing, MissingRootsGiveAnEmptyListAndNoByIdStillListsKernelNames)
{
    rv::test::TempDir dir;
    EXPECT_TRUE(rv::ListSerialDevices({(dir.path() / "nosys").string(),
                                       (dir.path() / "nodev").string(),
                                       (dir.path() / "noid").string()})
                    .empty());

    FakeMachine m;
    fs::remove(m.byId());
    m.tty("ttyACM3", "usb1/1-1/1-1:1.0");
    m.node("ttyACM3");
    const auto devices = rv::ListSerialDevices(m.roots());
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].StablePath(), (m.dev() / "ttyACM3").string());
}

TEST(SerialDeviceListing, ByIdNamesAreMadeReadable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "FTDI FT232R USB UART A50285BI"},
        {"usb-1a86_USB2.0-Serial-if00-port0", "1a86 USB2.0-Serial"},
        {"usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00",
         "Silicon Labs CP2102 USB to UART Bridge Controller 0001"},
        {"usb-Acme_Widget", "Acme Widget"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(rv::DescribeByIdName(name), text) << name;
}
