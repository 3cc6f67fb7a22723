/*
 * Checks how CompareParameters lists the fields that differ between two documents and how
 * TakeParameters copies chosen rows from the second document into the first. Each test builds a
 * Pair of identical, unmarked documents, edits the second one through its setters and inspects the
 * rows, which carry module, key, group caption, caption and both displayed values. The module mask
 * passed to CompareParameters limits which modules are compared. TakeParameters returns the mask
 * of modules it changed and marks them as changed since saved and since written.
 */
#include "core/model/ParameterComparison.h"
#include "core/model/RV6200_Document.h"
#include "core/model/RecordCatalogue.h"

#include <gtest/gtest.h>

using namespace rv;

namespace {

struct Pair {
    CRV6200_Document a;
    CRV6200_Document b;
    Pair()
    {
        // Both documents go through the same steps, and 0b1011 installs modules 0, 1 and 3. The
        // saved and written marks are cleared last so that neither the new document nor the
        // installation counts as a change, and later mark checks see only a test's own edits.
        for (auto* d : {&a, &b}) {
            d->OnNewDocument();
            d->SetInstalledModules(0b1011);
            d->CommitInstallation();
            d->ClearSaved();
            d->ClearWritten();
        }
    }
};

// Turns rows into "module key" strings such as "3 NominalSpeed[1]", so one comparison checks both
// which fields differ and in what order.
std::vector<std::string> keys(const std::vector<ParameterDifference>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(std::to_string(r.Module) + " " + r.Key());
    return out;
}

TEST(ParameterComparison, IdenticalSetsGiveNoRows)
{
    Pair p;
    EXPECT_TRUE(CompareParameters(p.a, p.b, 0xFFFF).empty());
}

TEST(ParameterComparison, RowsNameModuleGroupCaptionAndDisplayedValues)
{
    Pair p;
    p.b.CProcess[3].SetNominalSpeed(1, 1500.0);
    p.b.CConfig[0].SetConfigurationName("Pump");
    p.b.CConfig[3].SetBinaryInput(5, 4);
    // A module outside the compared set is left out.
    p.b.CProcess[1].SetSpeedDeviation(12.5);

    // The mask 0b1001 compares modules 0 and 3 only. The expected order shows rows sorted by
    // module, and within module 3 the configuration row comes before the process row.
    const auto rows = CompareParameters(p.a, p.b, 0b1001);
    ASSERT_EQ(keys(rows), (std::vector<std::string>{"0 ConfigurationName", "3 BinaryInput[5]",
                                                    "3 NominalSpeed[1]"}));
    EXPECT_EQ(rows[0].GroupCaption, "Configuration Parameters");
    EXPECT_EQ(rows[0].Caption, "Configuration name");
    EXPECT_EQ(rows[0].ValueA, CConfig{}.ConfigurationName);
    EXPECT_EQ(rows[0].ValueB, "Pump");
    // These list captions count entries from 1: BinaryInput[5] reads Binary Input 6 and
    // NominalSpeed[1] reads Nominal speed 2.
    EXPECT_EQ(rows[1].Caption, "Binary Input 6");
    EXPECT_EQ(rows[1].ValueB, "4");
    EXPECT_EQ(rows[2].GroupCaption, "Process Parameters");
    EXPECT_EQ(rows[2].Caption, "Nominal speed 2");
    EXPECT_EQ(rows[2].ValueB, "1500.0") << "floating values in the G5 display form";
}

TEST(ParameterComparison, InstallationDifferenceIsOneRowThatCannotBeTaken)
{
    Pair p;
    // 0b0011 drops module 3 from the second document, so its SpeedDeviation change gets no row of
    // its own and the module shows only as the installation row.
    p.b.SetInstalledModules(0b0011);
    p.b.CommitInstallation();
    p.b.CProcess[3].SetSpeedDeviation(12.5);
    const auto rows = CompareParameters(p.a, p.b, 0xFFFF);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Module, 3);
    EXPECT_EQ(rows[0].Caption, "Module installed");
    EXPECT_EQ(rows[0].ValueA, "yes");
    EXPECT_EQ(rows[0].ValueB, "no");
    EXPECT_FALSE(rows[0].Takeable());
    // A row that cannot be taken copies nothing, so the returned module mask is 0 and the first
    // document stays unmodified.
    EXPECT_EQ(TakeParameters(p.a, p.b, rows), 0);
    EXPECT_FALSE(p.a.IsModified());
}

TEST(ParameterComparison, PasswordsAreComparedButNeverShownAndTheFactoryCodeIsLeftOut)
{
    Pair p;
    p.b.CProcess[0].SetPasswordCode(0, 4242); // not in files: never compared
    p.b.CProcess[0].SetPasswordCode(2, 4243);
    const auto rows = CompareParameters(p.a, p.b, 0xFFFF);
    ASSERT_EQ(keys(rows), std::vector<std::string>{"0 PasswordCode[2]"});
    // This caption keeps the index as it stands, and both values are masked even though they
    // differ.
    EXPECT_EQ(rows[0].Caption, "Password 2");
    EXPECT_EQ(rows[0].ValueA, "(hidden)");
    EXPECT_EQ(rows[0].ValueB, "(hidden)");
}

TEST(ParameterComparison, TakingChosenRowsChangesOnlyThoseFieldsAndMarksTheirModules)
{
    Pair p;
    p.b.CProcess[0].SetLimitUpper(2, 0.0125);
    p.b.CConfig[1].SetRelayControl(6, 7);
    p.b.CProcess[3].SetProcessName("Line");
    const auto rows = CompareParameters(p.a, p.b, 0xFFFF);
    // The three rows come in module order: 0 LimitUpper[2], 1 RelayControl[6], 3 ProcessName.
    ASSERT_EQ(rows.size(), 3u);

    const ParameterDifference chosen[] = {rows[0], rows[2]};
    // Taking rows 0 and 2 changes modules 0 and 3, hence 0b1001. The returned mask and both
    // process-group masks name the same modules. The configuration group, whose row was skipped,
    // stays unmarked.
    EXPECT_EQ(TakeParameters(p.a, p.b, chosen), 0b1001);
    EXPECT_EQ(p.a.CProcess[0].LimitUpper[2], 0.0125);
    EXPECT_EQ(p.a.CProcess[3].ProcessName, "Line");
    EXPECT_EQ(p.a.CConfig[1].RelayControl[6], CConfig{}.RelayControl[6]);
    EXPECT_EQ(p.a.ChangedSinceSaved[kProcessGroup].load(), 0b1001);
    EXPECT_EQ(p.a.ChangedSinceWritten[kProcessGroup].load(), 0b1001);
    EXPECT_EQ(p.a.ChangedSinceSaved[kConfigGroup].load(), 0);
    // Comparing again leaves exactly the row that was not taken.
    EXPECT_EQ(keys(CompareParameters(p.a, p.b, 0xFFFF)), std::vector<std::string>{"1 RelayControl[6]"});
}

} // namespace
