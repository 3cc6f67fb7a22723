/*
 * Tests PercentageRules::StoreSystemSettings, which writes a System Settings page back into a
 * module's process record. In percent mode a new nominal speed rescales every stored set value, so
 * the percentages shown stay the same. In absolute mode, or when a nominal speed of 0 stands
 * behind the percentages, the values are left alone. Storing also copies the page to inputs 1 to 3
 * when the module's machine factor is global, marks only that module's process group and runs the
 * minimum pulse rule. Shown and Stored convert between stored values and on-screen percentages
 * through the percent factor, nominal speed x 0.01.
 */
#include "core/entry/DisplayFormat.h"
#include "core/entry/TextToNumber.h"
#include "core/model/PercentageRules.h"
#include "core/model/RV6200_Document.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rv;

namespace {

constexpr std::uint8_t kModule = 4;

// The page as loaded from a standard module, with only the fields a case changes.
PercentageRules::SystemSettings pageOf(const CProcess& process)
{
    PercentageRules::SystemSettings page;
    // Only the low five flag bits belong to the page. The global machine factor test shows that
    // bits 5 to 7 keep their stored values.
    page.processFlags = process.ProcessFlags & 0x1F;
    page.processName = process.ProcessName;
    page.minMeasuringTime = process.MinMeasuringTime;
    page.machineFactor = process.MachineFactor[0];
    page.pulsesPerRotation = process.PulsesPerRotation[0];
    page.speedUnit = process.SpeedUnit[0];
    page.nominalSpeed = process.NominalSpeed[0];
    page.referenceFactor = process.PercentFactor[0];
    return page;
}

void setPercentMode(CProcess& process)
{
    // The flag is set before RecomputePercentFactors so the factors follow percent mode; at the
    // default nominal speed of 1000 the factor becomes 10.
    process.ProcessFlags |= CProcess::kInputInPercent;
    process.RecomputePercentFactors();
}

} // namespace

TEST(PercentageRules, NewNominalSpeedRescalesOnlyInPercentMode)
{
    struct Case {
        const char* name;
        bool storedPercent;   // mode of the record when the page was loaded
        bool pagePercent;     // mode selected on the page
        double newNominal;
        double expectedRatio; // 1: nothing rescaled
    };
    const Case cases[] = {
        {"% 1000 -> 2000 doubles", true, true, 2000, 2.0},
        {"% 1000 -> 500 halves", true, true, 500, 0.5},
        {"absolute 1000 -> 2000 keeps", false, false, 2000, 1.0},
        {"% and nominal unchanged keeps", true, true, 1000, 1.0},
        {"switched to % on the page, 1000 -> 1500", false, true, 1500, 1.5},
        {"switched to absolute on the page keeps", true, false, 2000, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRV6200_Document document;
        CProcess& process = document.CProcess[kModule];
        if (c.storedPercent)
            setPercentMode(process);
        // The copy keeps the old set values, so each one can be checked against its old value
        // times the ratio.
        const CProcess before = process;

        auto page = pageOf(process);
        if (c.pagePercent != c.storedPercent)
            page.referenceFactor = PercentageRules::ReferenceFactors(process, c.pagePercent)[0];
        page.processFlags = c.pagePercent ? 1 : 0;
        page.nominalSpeed = c.newNominal;
        PercentageRules::StoreSystemSettings(document, kModule, page);

        const double r = c.expectedRatio;
        EXPECT_DOUBLE_EQ(process.SpeedDeviation, before.SpeedDeviation * r);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(process.LimitUpper[k], before.LimitUpper[k] * r);
            EXPECT_DOUBLE_EQ(process.LimitLower[k], before.LimitLower[k] * r);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(process.AnalogStart[k], before.AnalogStart[k] * r);
            EXPECT_DOUBLE_EQ(process.AnalogFinal[k], before.AnalogFinal[k] * r);
            EXPECT_DOUBLE_EQ(process.TestUpper[k], before.TestUpper[k] * r);
            EXPECT_DOUBLE_EQ(process.TestLower[k], before.TestLower[k] * r);
        }
        // Afterwards the percent factor is the new nominal speed x 0.01 in percent mode, so 2000
        // gives 20, and it is 1 in absolute mode.
        EXPECT_DOUBLE_EQ(process.PercentFactor[0], c.pagePercent ? c.newNominal * 0.01 : 1.0);
    }
}

TEST(PercentageRules, PercentagesStayAsShown)
{
    CRV6200_Document document;
    CProcess& process = document.CProcess[kModule];
    process.LimitUpper[0] = 900;
    setPercentMode(process);
    // Shown divides by the percent factor: 900 / 10 = 90 %.
    EXPECT_EQ(FormatG5(PercentageRules::Shown(process.LimitUpper[0], process.PercentFactor[0])), "90.000");

    auto page = pageOf(process);
    page.nominalSpeed = 2000;
    PercentageRules::StoreSystemSettings(document, kModule, page);
    // Doubling the nominal speed doubles the stored 900 to 1800, so the shown value stays at 90 %.
    EXPECT_DOUBLE_EQ(process.LimitUpper[0], 1800);
    EXPECT_EQ(FormatG5(PercentageRules::Shown(process.LimitUpper[0], process.PercentFactor[0])), "90.000");

    // Nominal speed 1500: a stored 1200 reads 80 %, and 90 % typed is stored as 1350.
    page = pageOf(process);
    page.nominalSpeed = 1500;
    PercentageRules::StoreSystemSettings(document, kModule, page);
    // The limit is set after storing, so the rescale does not touch it.
    process.LimitUpper[0] = 1200;
    EXPECT_EQ(FormatG5(PercentageRules::Shown(process.LimitUpper[0], process.PercentFactor[0])), "80.000");
    EXPECT_DOUBLE_EQ(PercentageRules::Stored(TextToDouble("90"), process.PercentFactor[0]), 1350);
}

TEST(PercentageRules, BrokenReferenceLeavesTheSetValuesAlone)
{
    // A file may carry a nominal speed of 0; its "percentages" mean nothing, and scaling by
    // new / 0 would turn every set value into infinity.
    CRV6200_Document document;
    CProcess& process = document.CProcess[kModule];
    process.NominalSpeed[0] = 0;
    setPercentMode(process);
    auto page = pageOf(process);
    page.nominalSpeed = 1000;
    PercentageRules::StoreSystemSettings(document, kModule, page);
    // The set values keep their defaults of 1000 and 100, while the nominal speed and its factor
    // of 10 come from the page.
    EXPECT_EQ(process.LimitUpper[0], 1000);
    EXPECT_EQ(process.SpeedDeviation, 100);
    EXPECT_EQ(process.NominalSpeed[0], 1000);
    EXPECT_EQ(process.PercentFactor[0], 10);
}

TEST(PercentageRules, GlobalMachineFactorReachesEveryInput)
{
    // Construction 0 makes the machine factor global and 1 makes it individual. Only the global
    // case copies the page's input 0 settings to inputs 1 to 3; the individual case keeps the
    // defaults 1, 60, 1000 and unit 0.
    for (std::uint8_t construction : {0x00, 0x01}) {
        SCOPED_TRACE(int(construction));
        CRV6200_Document document;
        document.CConfig[kModule].ModuleConstruction = construction;
        CProcess& process = document.CProcess[kModule];
        // The upper bits 0xE0 are preset to show that the page's 0x03 is merged into the low bits
        // only.
        process.ProcessFlags = 0xE0;
        auto page = pageOf(process);
        page.processFlags = 0x03;
        page.machineFactor = 2;
        page.pulsesPerRotation = 120;
        page.nominalSpeed = 3000;
        page.speedUnit = 2;
        PercentageRules::StoreSystemSettings(document, kModule, page);

        EXPECT_EQ(process.ProcessFlags, 0xE3);  // bits 5-7 are not the page's
        const bool global = construction == 0;
        for (int k = 1; k < 4; ++k) {
            EXPECT_EQ(process.MachineFactor[k], global ? 2.0 : 1.0);
            EXPECT_EQ(process.PulsesPerRotation[k], global ? 120.0 : 60.0);
            EXPECT_EQ(process.NominalSpeed[k], global ? 3000.0 : 1000.0);
            EXPECT_EQ(process.SpeedUnit[k], global ? 2 : 0);
            EXPECT_EQ(process.PercentFactor[k], process.NominalSpeed[k] * 0.01);
        }
        // Only module 4's process record is marked, and the configuration group is not marked as
        // changed since written.
        EXPECT_EQ(document.ChangedSinceSaved[kProcessGroup], 1u << kModule);
        EXPECT_EQ(document.ChangedSinceWritten[kConfigGroup], 0u);
    }
}

TEST(PercentageRules, StoringTheSettingsRunsThePulseRule)
{
    CRV6200_Document document;
    document.CConfig[kModule].LimitControlMode = {1, 0, 0};
    CProcess& process = document.CProcess[kModule];
    process.LimitUpper[0] = 1000;
    process.LimitPulses[0] = 1;
    auto page = pageOf(process);
    page.machineFactor = 6;  // 1000 x 6 x 0.0005 = 3 pulses at least
    PercentageRules::StoreSystemSettings(document, kModule, page);
    // The stored single pulse is below the 3 that the new machine factor needs, so storing marks
    // the module's bit.
    EXPECT_EQ(document.LimitRangeError, 1u << kModule);
}
