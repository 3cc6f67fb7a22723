/*
 * Tests change tracking for the module records of CRV6200_Document. A setter on a record the
 * document holds returns false when the value changed, and it marks that module's bit in
 * ChangedSinceSaved and ChangedSinceWritten for the record's group. An equal value returns true
 * and marks nothing. Setters on detached copies mark nothing, a bad list index throws, and a fresh
 * document carries the construction values checked at the end.
 */
#include "core/model/RV6200_Document.h"

#include <gtest/gtest.h>

using namespace rv;

TEST(Records, SetterMarksOnlyItsModuleAndGroup)
{
    CRV6200_Document doc;
    // Module 5 in the process group sets bit 1u << 5 in both masks, and the configuration masks
    // stay 0 until a configuration setter runs.
    EXPECT_FALSE(doc.CProcess[5].SetLimitUpper(0, 1234.0));
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 1u << 5);
    EXPECT_EQ(doc.ChangedSinceWritten[kProcessGroup], 1u << 5);
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0u);
    EXPECT_EQ(doc.ChangedSinceWritten[kConfigGroup], 0u);
    EXPECT_EQ(doc.CProcess[5].LimitUpper[0], 1234.0);
    EXPECT_TRUE(doc.IsModified());

    EXPECT_FALSE(doc.CConfig[9].SetSystemDefinitions(2, 7));
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << 9);
    EXPECT_EQ(doc.ChangedSinceWritten[kConfigGroup], 1u << 9);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 1u << 5);
}

TEST(Records, EqualValuesMarkNothing)
{
    CRV6200_Document doc;
    // Each value equals its construction value, so every setter returns true and the document
    // stays unmodified.
    EXPECT_TRUE(doc.CConfig[3].SetConfigurationName("FactoryC"));
    EXPECT_TRUE(doc.CConfig[3].SetAnalogTimeConstant(1, 0.0));
    EXPECT_TRUE(doc.CProcess[3].SetNominalSpeed(2, 1000.0));
    EXPECT_TRUE(doc.CProcess[3].SetPasswordCode(3, 243649u));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.ChangedSinceWritten[0] | doc.ChangedSinceWritten[1], 0u);
}

// A file may carry a longer name than a module holds; the record keeps all of it, and only
// the telegram cuts it to what goes on the wire.
TEST(Records, NamesKeepEveryCharacter)
{
    CRV6200_Document doc;
    EXPECT_FALSE(doc.CConfig[0].SetConfigurationName("ABCDEFGHIJ"));
    EXPECT_EQ(doc.CConfig[0].ConfigurationName, "ABCDEFGHIJ");
    // After ClearSaved, the second name differs only past its eighth character, and that still
    // counts as a change.
    doc.ClearSaved();
    EXPECT_FALSE(doc.CConfig[0].SetConfigurationName("ABCDEFGHXYZ"));
    EXPECT_TRUE(doc.IsModified());
}

TEST(Records, BadArrayIndexThrowsWithoutMarking)
{
    CRV6200_Document doc;
    // RelayControl holds 7 entries and EnableMask holds 6, so indexes 7 and 6 lie one past the
    // end. The setters throw std::out_of_range and leave the document unmarked.
    EXPECT_THROW(doc.CConfig[0].SetRelayControl(7, 1), std::out_of_range);
    EXPECT_THROW(doc.CProcess[0].SetEnableMask(6, 1), std::out_of_range);
    EXPECT_FALSE(doc.IsModified());
}

TEST(Records, WorkingCopiesDoNotMarkButAssignBackKeepsTracking)
{
    CRV6200_Document doc;
    // A copy is detached from the document, so its setter changes only the copy.
    rv::CProcess copy = doc.CProcess[4];
    EXPECT_FALSE(copy.SetSpeedDeviation(55.0));
    EXPECT_FALSE(doc.IsModified());

    doc.CProcess[4] = copy; // a direct write: not tracked
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.CProcess[4].SpeedDeviation, 55.0);
    // The record assigned back is still tracked, so the next setter marks module 4.
    EXPECT_FALSE(doc.CProcess[4].SetSpeedDeviation(56.0));
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 1u << 4);
}

TEST(Records, ConstructionValues)
{
    CRV6200_Document doc;
    // Each module's records carry their own index as ModuleAddress.
    for (int m = 0; m < kModuleCount; ++m) {
        EXPECT_EQ(doc.CConfig[m].ModuleAddress, m);
        EXPECT_EQ(doc.CProcess[m].ModuleAddress, m);
    }
    const auto& c = doc.CConfig[0];
    EXPECT_EQ(c.ConfigAccessCode, "730514");
    EXPECT_EQ(c.SystemDefinitions, (std::array<std::uint8_t, 4>{110, 28, 255, 14}));
    EXPECT_EQ(c.Switches, (std::array<std::uint8_t, 8>{1, 2, 3, 1, 1, 1, 1, 1}));
    const auto& p = doc.CProcess[0];
    EXPECT_EQ(p.TestUpper[2], 0.1002);
    EXPECT_EQ(p.TestLower[2], 0.0898);
    EXPECT_EQ(p.PasswordCode, CRVPasswordManager::kStandardCodes);
    const auto& cal = doc.CalibrationData[0];
    EXPECT_EQ(cal.CalibrationAccessCode, "392806");
    EXPECT_EQ(cal.CalibrationValue[0], 2.5e6);
    EXPECT_EQ(cal.CalibrationValue[6], 1.1);
    EXPECT_EQ(cal.CalibrationValue[7], 0.55);
    EXPECT_EQ(cal.CalibrationValue[12], 0.55);
    const auto& info = doc.DeviceInfo[0];
    EXPECT_EQ(info.MotherboardType, "RVMB7710");
    EXPECT_EQ(info.ConverterCode, 255);
    EXPECT_EQ(doc.AccessLevel, 5);
}
