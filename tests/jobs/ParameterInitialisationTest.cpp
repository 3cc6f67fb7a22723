/*
 * Checks parameter initialisation on one simulated module at address 2: both the document's edited
 * values and the module's own values must end at the standard values. SetUp installs and commits
 * module 2, makes it current and plants differing values on both sides. codes() gives the codes of
 * all telegrams the simulator received, in arrival order, which the first test uses to check the
 * order of the groups.
 */
#include "core/jobs/ParameterInitialisation.h"
#include "jobs/SimulatedInstallation.h"

#include <algorithm>

namespace rv::test {
namespace {

class ParameterInitialisationTest : public SimulatedInstallation {
protected:
    ParameterInitialisationTest() : SimulatedInstallation("2@0.22") {}

    void SetUp() override
    {
        SimulatedInstallation::SetUp();
        // 1u << 2 is the mask bit for address 2; committing makes it the installed set.
        doc.SetInstalledModules(1u << 2);
        doc.CommitInstallation();
        doc.CurrentModule = 2;
        // Edited values that the reset must throw away.
        doc.CConfig[2].SetConfigurationName("Edited");
        doc.CProcess[2].SetLimitUpper(0, 1234.0);
        doc.CalibrationData[2].CalibrationValue[0] = 2.4e6;
        sim->module(2)->edit([](rvsim::ModuleData& d) {
            d.config.configurationName = "Old";
            d.process.processName = "OldP";
        });
    }

    // Joins one code character per request in arrival order, over all addresses.
    std::string codes() const
    {
        std::string sent;
        for (const auto& r : sim->requests())
            sent += r.code;
        return sent;
    }
};

TEST_F(ParameterInitialisationTest, ResetsTheModuleAndWritesEveryGroupInOrder)
{
    // Read before the run so that the check below can show that slot 1 of the saved-change masks
    // is left as it was.
    const auto savedBefore = doc.ChangedSinceSaved[1].load();
    // Run returns 1 on success; the silent-module test shows 0 on failure.
    ASSERT_EQ(ParameterInitialisation::Run(doc, link, &recorder), 1);

    EXPECT_EQ(doc.CConfig[2].ConfigurationName, "FactoryC");
    EXPECT_EQ(doc.CProcess[2].LimitUpper[0], 1000.0);
    EXPECT_EQ(doc.CalibrationData[2].CalibrationValue[0], 2.5e6);
    EXPECT_EQ(doc.ChangedSinceSaved[1].load(), savedBefore) << "the reset is no user change";
    EXPECT_EQ(prompter.boxCount(), 0u);

    // Configuration, then both calibration sets, then the process parameters.
    const std::string sent = codes();
    // find gives the first and rfind the last position of a code, so each comparison below orders
    // whole blocks of telegrams, not single ones.
    const auto lastConfigBlock = sent.find('N');
    const auto firstCalibration = sent.find('7');
    const auto lastCalibration = sent.rfind(';');
    const auto firstProcess = sent.find('P');
    ASSERT_NE(lastConfigBlock, std::string::npos);
    ASSERT_NE(firstCalibration, std::string::npos);
    ASSERT_NE(firstProcess, std::string::npos);
    EXPECT_LT(lastConfigBlock, firstCalibration);
    EXPECT_LT(lastCalibration, firstProcess);

    // The module holds the standard values now, stored where a power cycle keeps them.
    const auto stored = sim->module(2)->stored();
    EXPECT_EQ(stored.config.configurationName, "FactoryC");
    EXPECT_EQ(stored.process.processName, "FactoryP");
    // The module is back in mode '0' after the writes.
    EXPECT_EQ(sim->module(2)->mode(), '0');
}

TEST_F(ParameterInitialisationTest, SilentModuleStopsAtTheFirstTelegramAndKeepsTheReset)
{
    // Positional fields: the kind, address 2, code 0 and count -1, which keeps module 2 silent.
    sim->addFault({rvsim::FaultKind::Silence, 2, 0, -1});
    EXPECT_EQ(ParameterInitialisation::Run(doc, link, &recorder), 0);

    const std::string sent = codes();
    EXPECT_EQ(sent, std::string(3, '(')) << "three sends of the mode request, nothing after";
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, "RV6200 not responding!\n-> Timeout");
    EXPECT_EQ(prompter.boxes()[0].owner, &recorder);
    // The document keeps the standard values even though none of them reached the module.
    EXPECT_EQ(doc.CConfig[2].ConfigurationName, "FactoryC");
}

} // namespace
} // namespace rv::test
