/*
 * Drives the whole application through AppHarness to check how start-up picks the serial interface
 * from the stored settings and how ExitInstance writes the chosen port back. Each test seeds
 * h.settings before h.start(), because start reads them. It then inspects the app, the scripted
 * prompter's boxes and beeps, and the settings left after exit. Tests that need a port that really
 * opens start a simulator first and map the stored COM name to the simulator's device path. The
 * interface and about dialogs are checked on a started app.
 */
#include "GuiHarness.h"

#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/InterfaceDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "sim/Simulator.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;

namespace {

// Starts a simulator holding the single module entry {0, 0.22}. Returns null when start fails, so
// callers can ASSERT on the pointer instead of running against a dead device.
std::unique_ptr<rvsim::Simulator> startSimulator()
{
    rvsim::SimulatorOptions options;
    options.modules = {{0, 0.22}};
    auto sim = std::make_unique<rvsim::Simulator>(options);
    if (!sim->start())
        return nullptr;
    return sim;
}

} // namespace

// With no stored port, start uses port 0, shows no box, opens an unnamed new configuration, and
// exit stores 0.
TEST(Startup, NoStoredPortStartsWithoutInterfaceAndWithoutBox)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    EXPECT_EQ(h.app->CommPort(), 0);
    EXPECT_EQ(h.app->Link().Port().PortInUse(), 0);
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    EXPECT_EQ(h.app->MainFrame()->windowTitle(), "NoName[*] - Tachometer RV6200");
    EXPECT_TRUE(h.app->Document().NewConfiguration);
    h.app->ExitInstance();
    // The default of -1 tells a written 0 apart from a key that was never written.
    EXPECT_EQ(h.settings.readInt("Settings", "CommPort", -1), 0);
}

// Port 5 is stored but its device is missing. Start reports it once with a stop box and beep, then
// falls back to port 0. Exit stores 0, so the next start does not complain again.
TEST(Startup, MissingStoredPortGivesOneErrorBoxThenNoInterface)
{
    rv::test::TempDir dir;
    AppHarness h;
    h.settings.writeInt("Settings", "CommPort", 5);
    // The temp directory never creates this file, which is what makes opening COM5 fail.
    h.settings.writeString("Ports", "COM5", dir.file("no-such-tty").string());
    ASSERT_TRUE(h.start());

    const auto boxes = h.prompter.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error  < Interface >");
    EXPECT_EQ(boxes[0].text, "The serial interface Com5 is not available!");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Stop);
    EXPECT_EQ(h.prompter.beeps(), std::vector<BeepKind>{BeepKind::Stop});
    EXPECT_EQ(h.app->CommPort(), 0);
    EXPECT_EQ(h.app->Link().Port().PortInUse(), 0);
    // Read (kRead in the workflow tests) stays disabled while no interface is open.
    EXPECT_FALSE(h.app->MainFrame()->action(32773)->isEnabled()); // Read needs an interface

    h.app->ExitInstance();
    EXPECT_EQ(h.settings.readInt("Settings", "CommPort", -1), 0);
}

TEST(Startup, StoredPortIsOpenedAndWrittenBackAtExit)
{
    auto sim = startSimulator();
    ASSERT_TRUE(sim);
    AppHarness h;
    h.settings.writeInt("Settings", "CommPort", 3);
    h.settings.writeString("Ports", "COM3", sim->devicePath());
    ASSERT_TRUE(h.start());
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    EXPECT_EQ(h.app->CommPort(), 3);
    EXPECT_TRUE(h.app->Link().Port().IsOpen());
    // An opened port runs at 2400 baud with RTS not keyed.
    EXPECT_EQ(h.app->Link().Port().Baud(), 2400);
    EXPECT_FALSE(h.app->Link().Port().KeysRts());
    EXPECT_TRUE(h.app->MainFrame()->action(32773)->isEnabled());
    h.app->ExitInstance();
    EXPECT_FALSE(h.app->Link().Port().IsOpen());
    EXPECT_EQ(h.settings.readInt("Settings", "CommPort", -1), 3);
}

// Demo mode runs on port 1 without writing a COM1 mapping, and exit leaves the stored port 4
// untouched.
TEST(Startup, DemoRunsOnTheSimulatorAndLeavesStoredSettingsAlone)
{
    AppHarness h;
    h.settings.writeInt("Settings", "CommPort", 4);
    gui::StartOptions options;
    options.demo = true;
    ASSERT_TRUE(h.start(options));
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    EXPECT_EQ(h.app->CommPort(), 1);
    EXPECT_TRUE(h.app->Link().Port().IsOpen());
    EXPECT_FALSE(h.settings.readString("Ports", "COM1").has_value());
    h.app->ExitInstance();
    EXPECT_EQ(h.settings.readInt("Settings", "CommPort", -1), 4);
}

TEST(Startup, BrokenFileOnTheCommandLineEndsStartUpWithItsMessage)
{
    rv::test::TempDir dir;
    const auto file = dir.file("broken.rvc");
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("this is not a configuration", f);
    std::fclose(f);

    AppHarness h;
    gui::StartOptions options;
    options.file = QString::fromStdString(file.string());
    // A command-line file that is not a configuration makes start return false after exactly one
    // box.
    EXPECT_FALSE(h.start(options));
    EXPECT_EQ(h.prompter.boxCount(), 1u);
}

TEST(InterfaceDialog, ListsNoneAndNinePortsWithTheirDevices)
{
    AppHarness h;
    h.settings.writeString("Ports", "COM2", "/dev/ttyUSB0");
    ASSERT_TRUE(h.start());
    gui::InterfaceDialog dialog(h.app->MainFrame(), *h.app);
    EXPECT_EQ(dialog.windowTitle(), "Settings < Interface >");
    QComboBox* list = dialog.list();
    // The list holds "None" at index 0, then COM1 to COM9, so a combo index equals the port
    // number. itemData holds the plain name and itemText adds the device. COM1 has no mapping and
    // shows /dev/ttyS0; COM2 shows its stored path.
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->itemData(0).toString(), "None");
    EXPECT_EQ(list->itemData(1).toString(), "Serial Interface COM1");
    EXPECT_EQ(list->itemData(9).toString(), "Serial Interface COM9");
    EXPECT_TRUE(list->itemText(1).contains("/dev/ttyS0"));
    EXPECT_TRUE(list->itemText(2).contains("/dev/ttyUSB0"));
    EXPECT_EQ(dialog.selection(), 0);
}

TEST(InterfaceDialog, OkRules)
{
    auto sim = startSimulator();
    ASSERT_TRUE(sim);
    rv::test::TempDir dir;
    AppHarness h;
    h.settings.writeInt("Settings", "CommPort", 1);
    h.settings.writeString("Ports", "COM1", sim->devicePath());
    h.settings.writeString("Ports", "COM4", dir.file("gone").string());
    ASSERT_TRUE(h.start());
    CSerialPort& port = h.app->Link().Port();
    ASSERT_TRUE(port.IsOpen());

    // The port already in use: nothing happens.
    {
        gui::InterfaceDialog dialog(h.app->MainFrame(), *h.app);
        dialog.setSelection(1);
        dialog.accept();
        // Accepting the port already in use closes the dialog without reopening the port or
        // showing a box.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(port.IsOpen());
        EXPECT_EQ(h.prompter.boxCount(), 0u);
    }
    // A port that cannot be opened: the error, the dialog stays, the old port stays open.
    {
        gui::InterfaceDialog dialog(h.app->MainFrame(), *h.app);
        dialog.setSelection(4);
        dialog.accept();
        // A port that fails to open keeps the dialog open, reports the port, and resets the
        // selection to the open port 1.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(h.prompter.boxCount(), 1u);
        EXPECT_EQ(h.prompter.boxes()[0].text, "The serial interface Com4 is not available!");
        EXPECT_EQ(dialog.selection(), 1);
        EXPECT_TRUE(port.IsOpen());
        EXPECT_EQ(port.PortInUse(), 1);
        EXPECT_EQ(h.app->CommPort(), 1);
    }
    // "None" closes the port; the next start begins without an interface.
    {
        gui::InterfaceDialog dialog(h.app->MainFrame(), *h.app);
        dialog.setSelection(0);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // Accepting "None" does not close the port here; SetCommPort(0) with the dialog's
        // selection is what closes it.
        h.app->SetCommPort(dialog.selection());
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(port.PortInUse(), 0);
    }
    h.app->ExitInstance();
    EXPECT_EQ(h.settings.readInt("Settings", "CommPort", -1), 0);
}

TEST(AboutDialog, ShowsTheProgramVersion)
{
    // The about dialog needs only a Qt application, not a started harness.
    rv::test::EnsureQtApp();
    gui::AboutDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(dialog.versionLine(), "Version 1.30 english");
}
