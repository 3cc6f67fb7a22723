/*
 * Tests CRV6200_Document on its own. It covers the edited and committed installation masks, how
 * SetInstalledModules moves the current module and renumbers ranks, and module navigation. It also
 * covers the resets done by OnNewDocument and ResetModuleToStandardValues, and the service unlock
 * flags the constructor takes from a settings store.
 */
#include "core/model/RV6200_Document.h"
#include "core/ui/SettingsStore.h"

#include <gtest/gtest.h>

using namespace rv;

TEST(Document, SetInstalledModulesMovesCurrentOntoAnInstalledModule)
{
    struct Case {
        std::uint16_t mask;
        std::uint8_t current;
        std::uint8_t expected;
    };
    // In these cases a current module that is not installed falls to the nearest installed one
    // below it, or to the lowest installed one when none lies below. So 7 with modules 1 and 12
    // gives 1, not the closer 12, and an empty mask gives 0.
    const Case cases[] = {
        {0, 7, 0},          {0b10100, 3, 2}, {0b10100, 0, 2}, {0b10100, 9, 4},
        {0b10100, 4, 4},    {0x8000, 0, 15}, {0x0001, 15, 0}, {0b1000000000010, 7, 1},
    };
    for (const auto& c : cases) {
        CRV6200_Document doc;
        doc.CurrentModule = c.current;
        doc.SetInstalledModules(c.mask);
        EXPECT_EQ(doc.CurrentModule, c.expected) << "mask " << c.mask << " current " << int(c.current);
        EXPECT_EQ(doc.EditedInstalledModules, c.mask);
        EXPECT_EQ(doc.InstalledModules, 0u) << "only CommitInstallation commits";
    }
}

TEST(Document, InstalledRankNumbersInstalledModulesInAddressOrder)
{
    CRV6200_Document doc;
    doc.SetInstalledModules(0b1000000000101101); // 0, 2, 3, 5, 15
    // Ranks count installed modules from 0 in address order. Modules that are not installed also
    // read 0, so rank 0 alone does not show that a module is installed.
    const int expected[16] = {0, 0, 1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    for (int m = 0; m < 16; ++m)
        EXPECT_EQ(doc.CConfig[m].InstalledRank, expected[m]) << "module " << m;
    // Only module 5 is left, with rank 0, so every entry must read 0.
    doc.SetInstalledModules(0b100000); // old ranks must not linger
    for (int m = 0; m < 16; ++m)
        EXPECT_EQ(doc.CConfig[m].InstalledRank, 0) << "module " << m;

    doc.CommitInstallation();
    EXPECT_EQ(doc.InstalledModules, 0b100000);
    EXPECT_FALSE(doc.IsModified()) << "the rank is not a parameter";
}

TEST(Document, Navigation)
{
    CRV6200_Document doc;
    // With nothing installed, the first and last tests are both true and navigation returns module
    // 0.
    EXPECT_TRUE(doc.IsFirstModule());
    EXPECT_TRUE(doc.IsLastModule());
    EXPECT_EQ(doc.NextInstalledModule(), 0);

    doc.SetInstalledModules(0b1000100100); // 2, 5, 9
    EXPECT_EQ(doc.CurrentModule, 2);
    EXPECT_TRUE(doc.IsFirstModule());
    EXPECT_FALSE(doc.IsLastModule());
    // At either end, navigation returns the current module instead of wrapping around.
    EXPECT_EQ(doc.PreviousInstalledModule(), 2);
    EXPECT_EQ(doc.NextInstalledModule(), 5);
    doc.CurrentModule = 5;
    EXPECT_EQ(doc.NextInstalledModule(), 9);
    EXPECT_EQ(doc.PreviousInstalledModule(), 2);
    EXPECT_FALSE(doc.IsFirstModule());
    EXPECT_FALSE(doc.IsLastModule());
    doc.CurrentModule = 9;
    EXPECT_EQ(doc.NextInstalledModule(), 9);
    EXPECT_TRUE(doc.IsLastModule());
    EXPECT_EQ(doc.HighestInstalledModule(), 9);
    EXPECT_EQ(doc.LowestInstalledModule(), 2);
}

TEST(Document, FileNewResetsParametersButKeepsDeviceRecords)
{
    CRV6200_Document doc;
    doc.CConfig[3].SetConfigurationName("Pump");
    doc.CProcess[3].SetLimitLower(0, 10.0);
    doc.CProcess[7].SetEnableMask(2, 0);
    // PercentFactor is set directly rather than through a setter, and the reset still restores it.
    doc.CProcess[7].PercentFactor[0] = 12.0;
    doc.DeviceInfo[3].SoftwareVersion = 0.22;
    doc.CalibrationData[3].SerialNumber[0] = 4711;
    doc.PasswordManager.Code[2] = 1;
    doc.LimitRangeError = 0x8;
    doc.AccessLevel = 1;
    doc.SetInstalledModules(0b1000);
    doc.CommitInstallation();

    doc.OnNewDocument();

    EXPECT_EQ(doc.InstalledModules, 0u);
    EXPECT_EQ(doc.EditedInstalledModules, 0u);
    EXPECT_EQ(doc.CurrentModule, 0);
    EXPECT_EQ(doc.CConfig[3].InstalledRank, 0);
    for (int m = 0; m < kModuleCount; ++m) {
        EXPECT_EQ(doc.CConfig[m].ConfigurationName, "FactoryC");
        EXPECT_EQ(doc.CProcess[m].ProcessName, "FactoryP");
        EXPECT_EQ(doc.CProcess[m].LimitLower[0], 900.0);
        EXPECT_EQ(doc.CProcess[m].LimitUpper[0], 1000.0);
        EXPECT_EQ(doc.CProcess[m].EnableMask[2], 143);
        EXPECT_EQ(doc.CProcess[m].PercentFactor[0], 1.0);
        EXPECT_EQ(doc.CProcess[m].ModuleAddress, m);
    }
    EXPECT_EQ(doc.PasswordManager.Code, CRVPasswordManager::kStandardCodes);
    EXPECT_EQ(doc.ChangedSinceSaved[0] | doc.ChangedSinceSaved[1], 0u);
    EXPECT_EQ(doc.ChangedSinceWritten[0] | doc.ChangedSinceWritten[1], 0u);
    EXPECT_EQ(doc.LimitRangeError, 0u);
    // The reset sets AccessLevel to 5 and marks the configuration as new.
    EXPECT_EQ(doc.AccessLevel, 5);
    EXPECT_TRUE(doc.NewConfiguration);
    // Device information and calibration data survive the reset.
    EXPECT_EQ(doc.DeviceInfo[3].SoftwareVersion, 0.22);
    EXPECT_EQ(doc.CalibrationData[3].SerialNumber[0], 4711u);

    // the records stay bound to the masks after the reset
    doc.CConfig[3].SetLimitTime(0, 1);
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << 3);
}

TEST(Document, ModuleResetTouchesOnlyThatModuleAndTracksNothing)
{
    CRV6200_Document doc;
    doc.CProcess[2].SetNominalSpeed(0, 3000.0);
    doc.CProcess[6].SetNominalSpeed(0, 3000.0);
    doc.CalibrationData[2].CalibrationValue[0] = 1.0;
    doc.DeviceInfo[2].StatusByte[0] = 9;
    const std::uint16_t savedBefore = doc.ChangedSinceSaved[kProcessGroup];

    doc.ResetModuleToStandardValues(2);

    EXPECT_EQ(doc.CProcess[2].NominalSpeed[0], 1000.0);
    // Module 2's calibration record goes back to its standard values, while its device information
    // keeps the value set above.
    EXPECT_EQ(doc.CalibrationData[2].CalibrationValue[0], 2.5e6);
    EXPECT_EQ(doc.CalibrationData[2].CalibrationAccessCode, "392806");
    EXPECT_EQ(doc.DeviceInfo[2].StatusByte[0], 9);
    EXPECT_EQ(doc.CProcess[6].NominalSpeed[0], 3000.0);
    // The saved change mask is unchanged, so the reset records nothing as edited.
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], savedBefore);
}

TEST(Document, ServiceUnlocksNeedExactEntries)
{
    struct Case {
        const char* key;
        const char* value;
        bool address, serial, calibration;
    };
    // Each entry is read from the Service section and must match key and value exactly. A trailing
    // space, another spelling of the key, lower case or an empty value unlock nothing.
    const Case cases[] = {
        {"PW-ModuleAdress", "5704239918263", true, false, false},
        {"PW-SerialNumber", "3149962507718", false, true, false},
        {"PW-Calibration", "9026471385524", false, false, true},
        {"PW-Calibration", "9026471385524 ", false, false, false},
        {"PW-ModuleAddress", "5704239918263", false, false, false}, // the entry name is spelt "Adress"
        {"pw-calibration", "9026471385524", false, false, false},
        {"PW-SerialNumber", "", false, false, false},
    };
    for (const auto& c : cases) {
        InMemorySettingsStore settings;
        settings.writeString("Service", c.key, c.value);
        CRV6200_Document doc(settings);
        EXPECT_EQ(doc.ModuleAddressUnlocked, c.address) << c.key << "=" << c.value;
        EXPECT_EQ(doc.SerialNumberUnlocked, c.serial) << c.key << "=" << c.value;
        EXPECT_EQ(doc.CalibrationUnlocked, c.calibration) << c.key << "=" << c.value;
        // No entry in these cases sets InitialisationUnlocked.
        EXPECT_FALSE(doc.InitialisationUnlocked);
    }
}
