/*
 * Drives the command-line program end to end against simulated RV6200 modules. Each test starts a
 * Simulator that serves a device path and shapes module data through edit(). It then calls RunCli
 * with an argument list and checks the exit code, stdout and stderr. The tests pin down a pattern
 * of exit codes: 0 for success, 1 for a device failure or a diff that finds differences, and 2 for
 * usage, file or comparison trouble. Faults added with addFault stay in force until clearFaults,
 * so a test that reuses one simulator clears them before its next scenario. Configuration files
 * live in a TempDir, and XDG_CONFIG_HOME points the port mapping at a settings file written there.
 */
#include "cli/CliRunner.h"
#include "core/access/RVPasswordManager.h"
#include "core/link/SerialDeviceListing.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <sstream>

namespace rv::test {
namespace {

// One simulated module of every software layout.
constexpr const char* kEveryVersion = "0@0.16,1@0.17,2@0.18,3@0.22";

// Parses the list as address@version entries and starts the simulator. A failed start is only
// reported through a non-fatal expectation, so the test goes on with its error text logged. Every
// listed module then has its live moving flag cleared before the simulator is handed back.
std::unique_ptr<rvsim::Simulator> startSimulator(const std::string& modules)
{
    rvsim::SimulatorOptions options;
    options.modules = *rvsim::ParseModuleList(modules);
    auto sim = std::make_unique<rvsim::Simulator>(options);
    EXPECT_TRUE(sim->start()) << sim->errorText();
    for (const auto& m : options.modules)
        sim->module(m.address)->edit([](rvsim::ModuleData& d) { d.live.moving = false; });
    return sim;
}

// The write tests pass this unpacked standard code with --password and expect exit 0, while the
// text WRONG makes the same write fail with exit 1.
std::string customerPassword()
{
    return CRVPasswordManager::Unpack(CRVPasswordManager::kStandardCodes[3]);
}

// Gives each module its own values and reads them into file a. It writes a to a second simulator
// and reads that one back into b. The JSON dumps of a and b must then match exactly, so any field
// lost on the way in or out shows up as a difference.
TEST(Cli, ReadThenWriteRoundTripsEveryModuleVersionThroughAFile)
{
    TempDir dir;
    auto source = startSimulator(kEveryVersion);
    // m serves as both loop index and module address, because kEveryVersion places its modules at
    // addresses 0 to 3.
    for (int m = 0; m < 4; ++m)
        source->module(m)->edit([m](rvsim::ModuleData& d) {
            d.config.configurationName = "Pump" + std::to_string(m);
            d.config.relayControl[2] = static_cast<std::uint8_t>(4 + m);
            d.process.processName = "Line" + std::to_string(m);
            d.process.nominalSpeed[1] = 1500.25 + m;
            d.process.limitUpper[3] = 0.0125;
        });

    const auto a = dir.file("a.rvc").string();
    const CliRun read = RunCli({"--device", source->devicePath(), "read", "-o", a});
    ASSERT_EQ(read.exitCode, 0) << read.err;

    auto target = startSimulator(kEveryVersion);
    const CliRun write = RunCli(
        {"--device", target->devicePath(), "write", a, "--password", customerPassword()});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    // Checks two of the written fields directly on the target before the full comparison through
    // the dumps.
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(target->module(m)->stored().config.configurationName, "Pump" + std::to_string(m));
        EXPECT_EQ(target->module(m)->stored().process.nominalSpeed[1], 1500.25 + m);
    }

    // Reading the target back closes the loop: file b holds what the write actually left in the
    // modules.
    const auto b = dir.file("b.rvc").string();
    ASSERT_EQ(RunCli({"--device", target->devicePath(), "read", "-o", b}).exitCode, 0);
    const CliRun dumpA = RunCli({"--json", "dump", a});
    const CliRun dumpB = RunCli({"--json", "dump", b});
    ASSERT_EQ(dumpA.exitCode, 0) << dumpA.err;
    EXPECT_EQ(dumpA.out, dumpB.out);
    EXPECT_NE(dumpA.out.find("\"FormatVersion\": \"0.11\", \"InstalledModules\": [0, 1, 2, 3]"),
              std::string::npos);
    // Only module 3's name and speeds are matched by text. In the NominalSpeed array only index 1
    // was set, to 1500.25 + 3 = 1503.25, and the other entries keep 1000. The equality of the two
    // dumps covers the remaining modules.
    EXPECT_NE(dumpA.out.find("\"ConfigurationName\": \"Pump3\""), std::string::npos);
    EXPECT_NE(dumpA.out.find("\"NominalSpeed\": [1000, 1503.25, 1000, 1000]"), std::string::npos);
    EXPECT_NE(dumpA.out.find("\"PasswordCode\": [null, "), std::string::npos)
        << "the factory code is not in the file and must not be printed";
}

// Reads modules 4 and 6 into a, changes one process parameter on module 4 and two parameters on
// module 6, then reads again into b. Each differing parameter gives one row with module, group,
// caption and old -> new value.
TEST(Cli, DiffNamesEveryDifferingParameterWithItsCaptionAndExitsLikeDiff)
{
    TempDir dir;
    auto sim = startSimulator("4@0.22,6@0.18");
    const auto a = dir.file("a.rvc").string();
    const auto b = dir.file("b.rvc").string();
    ASSERT_EQ(RunCli({"--device", sim->devicePath(), "read", "-m", "4,6", "-o", a}).exitCode, 0);
    sim->module(4)->edit([](rvsim::ModuleData& d) { d.process.speedDeviation = 12.5; });
    sim->module(6)->edit([](rvsim::ModuleData& d) {
        d.config.configurationName = "Pump";
        d.process.nominalSpeed[1] = 1500.25;
    });
    ASSERT_EQ(RunCli({"--device", sim->devicePath(), "read", "-m", "4,6", "-o", b}).exitCode, 0);

    // The configuration-name row is cut before its old value, which this test does not fix.
    // rfind(rows, 0) == 0 requires the output to start with these rows, so module 4's row must
    // come first.
    const std::string rows = "Module 4  Process Parameters  Speed deviation: 100.00 -> 12.500\n"
                             "Module 6  Configuration Parameters  Configuration name: ";
    const CliRun diff = RunCli({"diff", a, b});
    EXPECT_EQ(diff.exitCode, 1);
    EXPECT_EQ(diff.out.rfind(rows, 0), 0u) << diff.out;
    // Values appear in display form: 1500.25 shows as 1500.3 and the unchanged 1000 as 1000.0.
    EXPECT_NE(diff.out.find(" -> Pump\nModule 6  Process Parameters  Nominal speed 2: 1000.0 -> "
                            "1500.3\n"),
              std::string::npos)
        << diff.out;

    const CliRun json = RunCli({"--json", "diff", a, b});
    EXPECT_EQ(json.exitCode, 1);
    // In JSON, Parameter names the array index, NominalSpeed[1], while Caption counts from one,
    // Nominal speed 2.
    EXPECT_NE(json.out.find("{\"Module\": 6, \"Group\": \"Process Parameters\", \"Parameter\": "
                            "\"NominalSpeed[1]\", \"Caption\": \"Nominal speed 2\", \"A\": "
                            "\"1000.0\", \"B\": \"1500.3\"}"),
              std::string::npos)
        << json.out;

    // Comparing a file with itself must give exit 0. The text form then prints a fixed line, and
    // the JSON form prints an empty Differences array.
    const CliRun same = RunCli({"diff", a, a});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "No differences\n");
    EXPECT_EQ(RunCli({"--json", "diff", a, a}).out, "{\"Differences\": []}\n");

    // The file against the modules: what changed on the line since a was read.
    const CliRun device = RunCli({"--device", sim->devicePath(), "diff", a});
    // With --device and a single file, the live modules take the place of b. Since b was read
    // after the edits, the output must equal the two-file diff.
    EXPECT_EQ(device.exitCode, 1) << device.err;
    EXPECT_EQ(device.out, diff.out);
    // --config limits the comparison to configuration parameters. The process rows disappear, but
    // the changed configuration name still gives exit 1.
    const CliRun onlyConfig = RunCli({"--device", sim->devicePath(), "diff", a, "--config"});
    EXPECT_EQ(onlyConfig.exitCode, 1) << onlyConfig.err;
    EXPECT_EQ(onlyConfig.out.find("Process Parameters"), std::string::npos) << onlyConfig.out;
    // File b was read after the last edit, so it matches the modules and the exit is 0.
    EXPECT_EQ(RunCli({"--device", sim->devicePath(), "diff", b}).exitCode, 0);
}

// Every case must exit 2 with empty stdout and its reason on stderr. The last argument labels any
// failing case.
TEST(Cli, DiffTroubleExitsWithTwoAndSaysWhy)
{
    TempDir dir;
    auto sim = startSimulator("4@0.22");
    const auto a = dir.file("a.rvc").string();
    ASSERT_EQ(RunCli({"--device", sim->devicePath(), "read", "-m", "4", "-o", a}).exitCode, 0);
    const auto junk = dir.file("junk.rvc");
    std::ofstream(junk) << "not a configuration";

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Covers a missing file, a file that is not a configuration, three files, a device plus two
    // files, a module that is not installed, and a device path that cannot be opened.
    const Case cases[] = {
        {{"diff", a, dir.file("missing.rvc").string()}, "missing.rvc"},
        {{"diff", a, junk.string()}, "not a RV6200 Configuration File"},
        {{"diff", a, a, a}, "wrong number of file arguments"},
        {{"--device", sim->devicePath(), "diff", a, a}, "not both"},
        {{"--device", sim->devicePath(), "diff", a, "-m", "5"}, "modules 5 are not installed"},
        {{"--device", dir.file("no-such-tty").string(), "diff", a}, "cannot open"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.back();
        EXPECT_EQ(run.out, "") << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args.back() << ": " << run.err;
    }

    // With module 4 silent on its S request, nothing can be read from it, so diff refuses to
    // compare and exits 2 rather than reporting differences.
    sim->addFault({.kind = rvsim::FaultKind::Silence, .address = 4, .code = 'S', .count = -1});
    const CliRun silent = RunCli({"--device", sim->devicePath(), "diff", a});
    EXPECT_EQ(silent.exitCode, 2);
    EXPECT_EQ(silent.out, "");
    EXPECT_NE(silent.err.find("modules 4 were not read; nothing was compared"), std::string::npos)
        << silent.err;
}

// Device failures exit 1 and write the message box caption and text to stderr, joined by a colon.
// The doubled backslash in the expected text means the box text carries a backslash and an n, not
// a line break.
TEST(Cli, DeviceFailuresExitWithOneAndShowTheBoxesOnStderr)
{
    TempDir dir;
    auto sim = startSimulator("0@0.22,3@0.18");

    // The NoEcho fault has no address, and the message that comes out names module 0.
    sim->addFault({.kind = rvsim::FaultKind::NoEcho, .count = -1});
    const CliRun search = RunCli({"--device", sim->devicePath(), "search"});
    EXPECT_EQ(search.exitCode, 1);
    EXPECT_EQ(search.out, "");
    EXPECT_NE(search.err.find("Error message  < Communication - Module 0 >: PC has not received "
                              "an Echo from the RV6200.\\n-> Timeout or RS-232 Cable not "
                              "connected\n"),
              std::string::npos)
        << search.err;
    // Without this, the missing echo would also break the reads that follow.
    sim->clearFaults();

    // Module 3 stays silent, so a read of modules 0 and 3 fails part way, and no file may be left
    // behind.
    sim->addFault({.kind = rvsim::FaultKind::Silence, .address = 3, .code = 'S', .count = -1});
    const auto file = dir.file("partial.rvc");
    const CliRun read =
        RunCli({"--device", sim->devicePath(), "read", "-m", "0,3", "--process", "-o", file});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_NE(read.err.find("The Parameters from Module 3 were not completely read!"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a half-read installation was saved";
    sim->clearFaults();

    // A full read with no faults supplies a valid file for the wrong-password write.
    ASSERT_EQ(RunCli({"--device", sim->devicePath(), "read", "-o", file}).exitCode, 0);
    // A refused password counts as a device failure: exit 1 and a warning that nothing was
    // written.
    const CliRun wrongPassword =
        RunCli({"--device", sim->devicePath(), "write", file, "--password", "WRONG"});
    EXPECT_EQ(wrongPassword.exitCode, 1);
    EXPECT_NE(wrongPassword.err.find(
                  "Warning  < Communication >: No Parameters written to the RV6200!"),
              std::string::npos);
}

// The adapter is pulled in the middle of a read: the program says so at once and does not
// spin on the dead line while it winds down.
TEST(Cli, ALineThatVanishesEndsTheReadWithTheEchoMessage)
{
    TempDir dir;
    rvsim::SimulatorOptions options;
    options.modules = *rvsim::ParseModuleList("0@0.22,1@0.22");
    // The low baud rate keeps the read in progress long enough for the simulator to be stopped
    // while requests are still outstanding.
    options.baud = 2400;
    rvsim::Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.errorText();
    const auto file = dir.file("gone.rvc");

    CliRun read;
    // The CLI runs on its own thread and writes read by reference, so read is examined only after
    // join.
    std::thread cli([&] { read = RunCli({"--device", sim.devicePath(), "read", "-o", file}); });
    // Waits up to about 30 seconds for the third request, so the line is cut while the read is
    // under way and not before it starts.
    for (int i = 0; i < 30000 && sim.requests().size() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Stopping the simulator takes the device away from the running read.
    sim.stop();
    cli.join();

    EXPECT_EQ(read.exitCode, 1);
    EXPECT_NE(read.err.find("PC has not received an Echo from the RV6200.\\n-> Timeout or RS-232 "
                            "Cable not connected"),
              std::string::npos)
        << read.err;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_LT(read.cpuSeconds, 1.0) << "waiting on a dead line must not burn the processor";
}

// Every argument list here, from an empty one to a device path that does not exist, must exit 2.
// Only the message for the junk file is checked further.
TEST(Cli, UsageAndFileErrorsExitWithTwo)
{
    TempDir dir;
    const auto junk = dir.file("junk.rvc");
    std::ofstream(junk) << "not a configuration";
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"read"},
        {"--device", "/dev/null", "--port", "1", "search"},
        {"measure", "-m", "1,2"},
        {"command", "-m", "1"},
        {"status", "-m", "16"},
        {"dump"},
        {"ports", "extra"},
        {"dump", dir.file("missing.rvc")},
        {"dump", junk},
        {"--device", dir.file("no-such-device"), "search"},
    };
    for (const auto& args : cases)
        EXPECT_EQ(RunCli(args).exitCode, 2) << ::testing::PrintToString(args);
    EXPECT_NE(RunCli({"dump", junk}).err.find("This File is not a RV6200 Configuration File!"),
              std::string::npos);
}

// The settings file maps COM3 to the simulator's device and stores CommPort=3. That lets both
// --port 3 and a run with no port option reach module 6.
TEST(Cli, PortNumbersMapThroughTheProgramsSettings)
{
    TempDir dir;
    auto sim = startSimulator("6@0.18");
    std::filesystem::create_directories(dir.file("Morvel"));
    std::ofstream(dir.file("Morvel") / "RV6200.conf")
        << "[Settings]\nCommPort=3\n\n[Ports]\nCOM3=" << sim->devicePath() << "\n";
    const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir.path().string()};

    const CliRun byPort = RunCli({"--port", "3", "status", "-m", "6"}, env);
    EXPECT_EQ(byPort.exitCode, 0) << byPort.err;
    EXPECT_EQ(byPort.out.rfind("Module 6  1 0 ", 0), 0u) << byPort.out;
    EXPECT_EQ(RunCli({"status", "-m", "6"}, env).exitCode, 0) << "the stored interface";

    // COM250 has no entry in the settings file, and the error names /dev/ttyS249, one below the
    // COM number.
    const CliRun unmapped = RunCli({"--port", "250", "search"}, env);
    EXPECT_EQ(unmapped.exitCode, 2);
    EXPECT_NE(unmapped.err.find("/dev/ttyS249"), std::string::npos) << unmapped.err;
}

// The expectations depend on the host's serial devices. With none present, the JSON is an empty
// list and only a note goes to stderr.
TEST(Cli, PortsListsThePresentDevicesAndTheComNumbersLeadingToThem)
{
    TempDir dir;
    const auto present = ListSerialDevices();
    std::filesystem::create_directories(dir.file("Morvel"));
    {
        // COM1 points at a path that does not exist and must not be listed. COM7 is written only
        // when a device exists and points at its kernel path.
        std::ofstream conf(dir.file("Morvel") / "RV6200.conf");
        conf << "[Ports]\nCOM1=/dev/rv6200-no-such-device\n";
        if (!present.empty())
            conf << "COM7=" << present.front().KernelPath << "\n";
    }
    const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir.path().string()};

    const CliRun json = RunCli({"--json", "ports"}, env);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const CliRun text = RunCli({"ports"}, env);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The text form prints exactly one line per present device, whatever the settings file maps.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'),
              static_cast<std::ptrdiff_t>(present.size()));
    if (present.empty()) {
        EXPECT_EQ(json.out, "[]\n");
        EXPECT_NE(text.err.find("no serial devices found"), std::string::npos);
        return;
    }
    for (const auto& device : present)
        EXPECT_NE(json.out.find("{\"path\": \"" + device.StablePath() + "\", \"device\": \""
                                + device.KernelPath + "\""),
                  std::string::npos)
            << json.out;
    // A port stored by the kernel name still leads to the device udev names by id.
    EXPECT_EQ(text.out.rfind(present.front().StablePath(), 0), 0u) << text.out;
    EXPECT_NE(text.out.find("[COM7]"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("[COM1]"), std::string::npos) << text.out;
    // The JSON entry of the first device lists the COM numbers that lead to it, here only 7.
    EXPECT_NE(json.out.find("\"ports\": [7]"), std::string::npos) << json.out;
}

// The JSON status prints the stored bytes in decimal, so 0x40 appears as 64 and 0x05 as 5.
TEST(Cli, StatusMeasureAndCommandOnOneModule)
{
    auto sim = startSimulator("5@0.22");
    const std::string dev = sim->devicePath();
    sim->module(5)->edit([](rvsim::ModuleData& d) {
        d.status = {1, 0, 0x40, 0, 0x05, 0x02, 0};
        d.command = {0, 0x33};
    });
    const CliRun status = RunCli({"--device", dev, "--json", "status", "-m", "5"});
    EXPECT_EQ(status.exitCode, 0);
    EXPECT_EQ(status.out, "{\"Modules\": {\"5\": [1, 0, 64, 0, 5, 2, 0]}}\n");

    // --count 2 with --interval 0 gives two measurement lines with no wait between them.
    const CliRun measure =
        RunCli({"--device", dev, "measure", "-m", "5", "--count", "2", "--interval", "0"});
    EXPECT_EQ(measure.exitCode, 0) << measure.err;
    EXPECT_EQ(std::count(measure.out.begin(), measure.out.end(), '\n'), 2);
    EXPECT_NE(measure.out.find("Relays 1010000  Inputs 010000  Forward"), std::string::npos)
        << measure.out;

    // --byte 0x81 replaces only the first command byte, and the second keeps 0x33.
    EXPECT_EQ(RunCli({"--device", dev, "command", "-m", "5", "--byte", "0x81"}).exitCode, 0);
    EXPECT_EQ(sim->module(5)->data().command, (std::array<std::uint8_t, 2>{0x81, 0x33}));
}

TEST(Cli, TracePrintsEveryExchangeWithItsRepeats)
{
    auto sim = startSimulator("3@0.22");
    // A single bad checksum on the echo of the > request forces exactly one repeat before the
    // exchange succeeds.
    sim->addFault({.kind = rvsim::FaultKind::BadChecksum, .address = 3, .code = '>', .count = 1});
    const CliRun run = RunCli({"--device", sim->devicePath(), "--trace", "status", "-m", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Collects only module 3's Read Status lines. Exactly one must exist, because the repeat is
    // reported on the same line as the exchange rather than on a new one.
    std::vector<std::string> lines;
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);)
        if (line.find("  Module 3  >  Read Status") != std::string::npos)
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    const std::string& line = lines[0];
    EXPECT_NE(line.find("> \"0\""), std::string::npos) << line;
    EXPECT_NE(line.find("echo bad checksum echo ok"), std::string::npos) << line;
    EXPECT_NE(line.find("repeated 1 times  OK"), std::string::npos) << line;

    // Without --trace nothing of it reaches the terminal.
    const CliRun quiet = RunCli({"--device", sim->devicePath(), "status", "-m", "3"});
    ASSERT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err.find("Read Status"), std::string::npos);
}

} // namespace
} // namespace rv::test
