/*
 * Runs the search and single-module jobs on simulated modules at addresses 0 and 3. Each job is
 * joined before the test checks the recorded reports, the telegram counts and the document. A
 * separate table test feeds code bytes to the name functions behind the device information text.
 */
#include "core/jobs/DeviceInfoText.h"
#include "core/jobs/ModuleJobs.h"
#include "core/model/DeviceInfo.h"
#include "jobs/SimulatedInstallation.h"
#include "res/StringTable.h"

namespace rv::test {
namespace {

class ModuleJobs : public SimulatedInstallation {
protected:
    // Address 3 carries software version 0.16; the status and information tests below use it as
    // the older module.
    ModuleJobs() : SimulatedInstallation("0@0.22,3@0.16") {}
};

TEST_F(ModuleJobs, SearchReportsEveryAddressAndTicksThoseThatAnswer)
{
    // moduleJob() keeps its default address of 0 here, since the search walks every address
    // itself.
    StartModuleJob(SearchInstallationJob, env, moduleJob()).join();

    const auto results = recorder.eventsStartingWith("search ");
    // Sixteen address reports, 0 to 15, followed by the closing "search finished".
    ASSERT_EQ(results.size(), 17u);
    for (int m = 0; m < 16; ++m)
        EXPECT_EQ(results[m], "search " + std::to_string(m) + (m == 0 || m == 3 ? " 1" : " 0"));
    EXPECT_EQ(results.back(), "search finished");
    EXPECT_EQ(prompter.boxCount(), 0u) << "silent addresses are not reported in a search";
    // Quiet mode must be off again once the search is over.
    EXPECT_FALSE(link.IsQuietMode());
    EXPECT_DOUBLE_EQ(doc.DeviceInfo[3].SoftwareVersion, 0.16);
    // The silent addresses 1 and 15 each got a single '=' telegram, with no retries.
    for (int m : {1, 15})
        EXPECT_EQ(requestCount(m, '='), 1u) << "a silent module is asked once";
}

TEST_F(ModuleJobs, SearchWithTheCablePulledStopsAtTheFirstAddress)
{
    sim->addFault({.kind = rvsim::FaultKind::NoEcho, .count = -1});
    StartModuleJob(SearchInstallationJob, env, moduleJob()).join();

    // With no echo on any telegram, the search gives up before reporting any address and only
    // reports its end.
    EXPECT_EQ(recorder.eventsStartingWith("search "),
              (std::vector<std::string>{"search finished"}));
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text,
              "PC has not received an Echo from the RV6200.\n-> Timeout or RS-232 Cable not "
              "connected");
    EXPECT_FALSE(link.IsQuietMode());
}

TEST_F(ModuleJobs, StatusOfAnOldModuleSucceedsWithTheLastBytesZero)
{
    sim->module(3)->edit([](rvsim::ModuleData& d) { d.status = {1, 2, 3, 4, 5, 6, 7}; });
    // The document starts with 9 in all seven bytes, so a byte the read left untouched would show.
    doc.DeviceInfo[3].StatusByte = {9, 9, 9, 9, 9, 9, 9};
    StartModuleJob(ReadStatusJob, env, moduleJob(3)).join();
    EXPECT_EQ(recorder.events().back(), "read 1");
    // For the old module the last three bytes come back as zero, neither the module's 5, 6, 7 nor
    // the stale 9s.
    EXPECT_EQ(doc.DeviceInfo[3].StatusByte, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 0, 0, 0}));
}

TEST_F(ModuleJobs, SingleModuleFailureIsReportedAsResult)
{
    // Address 7 has no simulated module, so the read fails and the job's final report carries the
    // failure.
    StartModuleJob(ReadDeviceInfoJob, env, moduleJob(7)).join();
    EXPECT_EQ(recorder.events().back(), "read 0");
}

TEST_F(ModuleJobs, InformationOfAnOldModuleShowsOnlyTheInputCard)
{
    StartModuleJob(ReadDeviceInfoJob, env, moduleJob(3)).join();
    ASSERT_EQ(recorder.events().back(), "read 1");
    const DeviceInfo& d = doc.DeviceInfo[3];
    // For the old module only the input card has a name; every other code field shows "-".
    EXPECT_EQ(InputCardName(d), "E01");
    EXPECT_EQ(ConverterTypeName(d), "-");
    EXPECT_EQ(RelayModuleName(d), "-");
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ(ChannelOutputName(d, channel), "-") << channel;
    EXPECT_EQ(doc.CalibrationData[3].SerialNumber[1], 9608000u);
}

TEST(DeviceInfoNames, EachCodeFieldPicksItsOwnBits)
{
    struct Case {
        std::uint8_t input, converter, relay;
        const char* names[6]; // input card, converter, channels 1..3, relay module
    };
    // Each row sets the three code bytes and lists the six names expected. The rows use different
    // bit patterns in each byte, so a name that reads the wrong bits disagrees with its row.
    const Case cases[] = {
        {0x00, 0x00, 0x00, {"E01", "RVA7730", "20mA", "20mA", "20mA", "RVX7720"}},
        {0xFE, 0xE4, 0xFD, {"E03", "RVA7730", "5mA", "10V", "-", "-"}},
        {0x01, 0x1B, 0x02, {"E02", "-", "10V", "5mA", "20mA", "-"}},
    };
    for (const auto& c : cases) {
        DeviceInfo d;
        d.InputCardCode = c.input;
        d.ConverterCode = c.converter;
        d.RelayModuleCode = c.relay;
        const std::string shown[6] = {InputCardName(d),        ConverterTypeName(d),
                                      ChannelOutputName(d, 0), ChannelOutputName(d, 1),
                                      ChannelOutputName(d, 2), RelayModuleName(d)};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown[i], c.names[i]) << "codes " << int(c.input) << "/"
                                            << int(c.converter) << "/" << int(c.relay);
    }
}

TEST_F(ModuleJobs, CommandsGoToEveryModuleOfTheWorkingInstallation)
{
    doc.SetInstalledModules(0x09); // not committed: the sheet opened on a fresh installation
    // Module 0 gets a nonzero command and module 3 an all-zero one; each must still receive one
    // 'Z' telegram.
    doc.DeviceInfo[0].CommandByte = {0x05, 0x00};
    doc.DeviceInfo[3].CommandByte = {0x00, 0x00};
    StartModuleJob(ExecuteAllCommandsJob, env, moduleJob()).join();
    EXPECT_EQ(requestCount(0, 'Z'), 1u);
    EXPECT_EQ(requestCount(3, 'Z'), 1u);
    EXPECT_EQ(recorder.events().back(), "all commands");

    StartModuleJob(ExecuteCommandJob, env, moduleJob(0)).join();
    EXPECT_EQ(recorder.events().back(), "command");
    // Reading the command back from module 0 returns the 0x05 first byte set above.
    StartModuleJob(ReadCommandJob, env, moduleJob(0)).join();
    EXPECT_EQ(recorder.events().back(), "read 1");
    EXPECT_EQ(doc.DeviceInfo[0].CommandByte[0], 0x05);
}

} // namespace
} // namespace rv::test
