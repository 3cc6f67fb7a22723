#include "GuiHarness.h"

#include "core/link/CommLink.h"
#include "gui/dialogs/InterfaceDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "sim/Simulator.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using namespace rv;
using rv::test::AppHarness;

namespace {

// A machine with two adapters known to udev: an FTDI cable whose node leads to a simulated
// installation, and a board whose node cannot be opened as a serial port.
struct FakeAdapters {
    explicit FakeAdapters(const std::string& simulatorPath)
    {
        fs::create_directories(root() / "sys/class/tty/ttyUSB0");
        fs::create_directories(root() / "sys/class/tty/ttyACM0");
        fs::create_directories(byId());
        fs::create_symlink(simulatorPath, root() / "dev/ttyUSB0");
        fs::create_directories(root() / "dev/ttyACM0");
        fs::create_symlink("../../ttyUSB0", ftdi());
        fs::create_symlink("../../ttyACM0", board());
    }

    SerialDeviceRoots roots() const
    {
        return {(root() / "sys/class/tty").string(), (root() / "dev").string(), byId().string()};
    }
    fs::path root() const { return dir.path(); }
    fs::path byId() const { return root() / "dev/serial/by-id"; }
    fs::path ftdi() const { return byId() / "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"; }
    fs::path board() const { return byId() / "usb-Acme_Board_42-if00"; }
    std::string kernel(const char* name) const { return (root() / "dev" / name).string(); }

    rv::test::TempDir dir;
};

std::unique_ptr<rvsim::Simulator> startSimulator()
{
    rvsim::SimulatorOptions options;
    options.modules = {{0, 0.22}};
    auto sim = std::make_unique<rvsim::Simulator>(options);
    return sim->start() ? std::move(sim) : nullptr;
}

// The next widget Tab moves to, as Qt picks it.
QWidget* nextTabStop(QWidget* from)
{
    QWidget* w = from->nextInFocusChain();
    while (w != from && !((w->focusPolicy() & Qt::TabFocus) && !w->isHidden()))
        w = w->nextInFocusChain();
    return w;
}

int indexOfData(const QComboBox* box, const std::string& data)
{
    return box->findData(QString::fromStdString(data));
}

} // namespace

TEST(InterfaceDevices, AssigningAnAdapterStoresItsStableNameAndOpensIt)
{
    auto sim = startSimulator();
    ASSERT_TRUE(sim);
    FakeAdapters machine(sim->devicePath());
    AppHarness h;
    ASSERT_TRUE(h.start());

    gui::InterfaceDialog dialog(h.app->MainFrame(), *h.app, machine.roots());
    QComboBox* devices = dialog.devices();
    EXPECT_FALSE(devices->isEnabled()) << "\"None\" has no device";

    // Reachable and announced: the label names the device list, the keyboard goes from the
    // interface to its device and on to the refresh.
    const auto labels = dialog.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [&](QLabel* l) { return l->buddy() == devices; }));
    EXPECT_EQ(nextTabStop(dialog.list()), devices);
    EXPECT_EQ(nextTabStop(devices), dialog.refreshButton());

    dialog.setSelection(3);
    ASSERT_TRUE(devices->isEnabled());
    ASSERT_EQ(devices->count(), 3); // the standard device, then the two adapters
    EXPECT_EQ(devices->currentIndex(), 0);
    EXPECT_EQ(devices->itemText(0), "Standard device (/dev/ttyS2)");
    EXPECT_EQ(devices->itemData(1).toString().toStdString(), machine.board().string());
    EXPECT_TRUE(devices->itemText(2).contains("ttyUSB0"));

    devices->setCurrentIndex(indexOfData(devices, machine.ftdi().string()));
    EXPECT_TRUE(dialog.list()->itemText(3).contains(QString::fromStdString(machine.ftdi())));
    EXPECT_FALSE(h.settings.readString("Ports", "COM3").has_value()) << "stored only by OK";

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(h.settings.readString("Ports", "COM3", ""), machine.ftdi().string());
    EXPECT_TRUE(h.app->Link().Port().IsOpen());
    EXPECT_EQ(h.app->Link().Port().PortInUse(), 3);
    EXPECT_EQ(h.prompter.boxCount(), 0u);
}

TEST(InterfaceDevices, ADeviceThatCannotBeOpenedLeavesStoredDevicesAndPortAsTheyWere)
{
    auto sim = startSimulator();
    ASSERT_TRUE(sim);
    FakeAdapters machine(sim->devicePath());
    AppHarness h;
    h.settings.writeInt("Settings", "CommPort", 1);
    h.settings.writeString("Ports", "COM1", machine.ftdi().string());
    ASSERT_TRUE(h.start());
    CSerialPort& port = h.app->Link().Port();
    ASSERT_TRUE(port.IsOpen());

    gui::InterfaceDialog dialog(h.app->MainFrame(), *h.app, machine.roots());
    ASSERT_EQ(dialog.selection(), 1);
    QComboBox* devices = dialog.devices();
    EXPECT_EQ(devices->currentData().toString().toStdString(), machine.ftdi().string());

    // A new device behind the port in use is opened even though the port number stays.
    devices->setCurrentIndex(indexOfData(devices, machine.board().string()));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].text, "The serial interface Com1 is not available!");
    EXPECT_EQ(h.settings.readString("Ports", "COM1", ""), machine.ftdi().string());
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.PortInUse(), 1);
    // The choice stays in the dialog, to be corrected or cancelled.
    EXPECT_EQ(dialog.assignedPath(1).toStdString(), machine.board().string());

    // Back to the standard device: stored as no mapping at all.
    devices->setCurrentIndex(0);
    dialog.setSelection(0);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(h.settings.readString("Ports", "COM1", "?"), "");
}

TEST(InterfaceDevices, StoredDevicesAreRecognisedAndAnUnpluggedOneIsKept)
{
    auto sim = startSimulator();
    ASSERT_TRUE(sim);
    FakeAdapters machine(sim->devicePath());
    AppHarness h;
    h.settings.writeString("Ports", "COM2", machine.kernel("ttyUSB0"));
    h.settings.writeString("Ports", "COM4", "/dev/serial/by-id/usb-Unplugged_Cable-if00-port0");
    ASSERT_TRUE(h.start());

    gui::InterfaceDialog dialog(h.app->MainFrame(), *h.app, machine.roots());
    QComboBox* devices = dialog.devices();
    dialog.setSelection(2);
    EXPECT_EQ(devices->currentData().toString().toStdString(), machine.ftdi().string())
        << "the adapter stored by its kernel name is the one shown";
    dialog.setSelection(4);
    EXPECT_EQ(devices->currentText(),
              "/dev/serial/by-id/usb-Unplugged_Cable-if00-port0 (not present)");

    // Plugged in meanwhile: the refresh finds it.
    fs::create_directories(machine.root() / "sys/class/tty/ttyACM1");
    fs::create_directories(machine.root() / "dev/ttyACM1");
    const int before = devices->count();
    dialog.refreshButton()->click();
    EXPECT_EQ(devices->count(), before + 1);
    EXPECT_EQ(devices->currentText(),
              "/dev/serial/by-id/usb-Unplugged_Cable-if00-port0 (not present)");

    // Choosing the adapter again moves the kernel name to the stable one; nothing else changes.
    dialog.setSelection(2);
    devices->activated(devices->currentIndex());
    dialog.setSelection(0);
    dialog.accept();
    EXPECT_EQ(h.settings.readString("Ports", "COM2", ""), machine.ftdi().string());
    EXPECT_EQ(h.settings.readString("Ports", "COM4", ""),
              "/dev/serial/by-id/usb-Unplugged_Cable-if00-port0");
}
