#include "core/jobs/ModuleJobs.h"
#include "jobs/SimulatedInstallation.h"
#include "res/StringTable.h"

namespace rv::test {
namespace {

class ModuleJobs : public SimulatedInstallation {
protected:
    ModuleJobs() : SimulatedInstallation("0@0.22,3@0.16") {}
};

TEST_F(ModuleJobs, SearchReportsEveryAddressAndTicksThoseThatAnswer)
{
    StartModuleJob(SearchInstallationJob, env, moduleJob()).join();

    const auto results = recorder.eventsStartingWith("search ");
    ASSERT_EQ(results.size(), 17u);
    for (int m = 0; m < 16; ++m)
        EXPECT_EQ(results[m], "search " + std::to_string(m) + (m == 0 || m == 3 ? " 1" : " 0"));
    EXPECT_EQ(results.back(), "search finished");
    EXPECT_EQ(prompter.boxCount(), 0u) << "silent addresses are not reported in a search";
    EXPECT_FALSE(link.IsQuietMode());
    EXPECT_DOUBLE_EQ(doc.DeviceInfo[3].SoftwareVersion, 0.16);
    for (int m : {1, 15})
        EXPECT_EQ(requestCount(m, '='), 1u) << "a silent module is asked once";
}

TEST_F(ModuleJobs, SearchWithTheCablePulledStopsAtTheFirstAddress)
{
    sim->addFault({.kind = rvsim::FaultKind::NoEcho, .count = -1});
    StartModuleJob(SearchInstallationJob, env, moduleJob()).join();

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
    doc.DeviceInfo[3].StatusByte = {9, 9, 9, 9, 9, 9, 9};
    StartModuleJob(ReadStatusJob, env, moduleJob(3)).join();
    EXPECT_EQ(recorder.events().back(), "read 1");
    EXPECT_EQ(doc.DeviceInfo[3].StatusByte, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 0, 0, 0}));
}

TEST_F(ModuleJobs, SingleModuleFailureIsReportedAsResult)
{
    StartModuleJob(ReadDeviceInfoJob, env, moduleJob(7)).join();
    EXPECT_EQ(recorder.events().back(), "read 0");
}

TEST_F(ModuleJobs, CommandsGoToEveryModuleOfTheWorkingInstallation)
{
    doc.SetInstalledModules(0x09); // not committed: the sheet opened on a fresh installation
    doc.DeviceInfo[0].CommandByte = {0x05, 0x00};
    doc.DeviceInfo[3].CommandByte = {0x00, 0x00};
    StartModuleJob(ExecuteAllCommandsJob, env, moduleJob()).join();
    EXPECT_EQ(requestCount(0, 'Z'), 1u);
    EXPECT_EQ(requestCount(3, 'Z'), 1u);
    EXPECT_EQ(recorder.events().back(), "all commands");

    StartModuleJob(ExecuteCommandJob, env, moduleJob(0)).join();
    EXPECT_EQ(recorder.events().back(), "command");
    StartModuleJob(ReadCommandJob, env, moduleJob(0)).join();
    EXPECT_EQ(recorder.events().back(), "read 1");
    EXPECT_EQ(doc.DeviceInfo[0].CommandByte[0], 0x05);
}

} // namespace
} // namespace rv::test
