/*
 * Covers the steps around transfers: the rules for choosing modules to read or write, defining and
 * changing the installation, the password check before a write, the save question before a read
 * and the check made when the document closes. ScriptedSelection stands in for the selection
 * dialog and ScriptedPasswords for the password prompt. WriteCommand installs modules 2 and 5 with
 * the same level-3 code packed from "CUST", so one typed password fits both. CloseCheck runs the
 * close-time check over a table of situations.
 */
#include "core/access/AccessCheck.h"
#include "core/access/RVPasswordManager.h"
#include "core/jobs/ModuleSelection.h"
#include "core/jobs/TransferCommands.h"
#include "core/jobs/UnwrittenChangesCheck.h"
#include "core/ui/ModuleSelectionPrompt.h"
#include "core/ui/PasswordPrompt.h"
#include "jobs/SimulatedInstallation.h"
#include "support/ScriptedPasswords.h"

#include <deque>
#include <functional>

namespace rv::test {
namespace {

// The selection dialog: records what it was offered, then lets a test change it.
struct ScriptedSelection final : ModuleSelectionPrompt {
    // Stores a copy of the selection as offered before edit changes it, then returns confirm as
    // the dialog's result.
    bool selectModules(WindowRef, ModuleSelection& s) override
    {
        offered.push_back(s);
        if (edit)
            edit(s);
        return confirm;
    }
    std::vector<ModuleSelection> offered;
    // Empty by default, so the offered selection is confirmed unchanged.
    std::function<void(ModuleSelection&)> edit;
    bool confirm = true;
};

TEST(ModuleSelectionRules, WriteProposesTheUnwrittenModulesAndGroups)
{
    CRV6200_Document doc;
    // Modules 0 to 3 are installed; only module 3 gets an unwritten process change.
    doc.InstalledModules = 0x0F;
    doc.CProcess[3].SetProcessName("P3");
    ModuleSelection s = ModuleSelection::ForWrite(doc);
    // ForWrite proposes the modules with unwritten changes, 0x08 being module 3, and ticks only
    // the group that changed.
    EXPECT_EQ(s.SelectedMask, 0x08);
    EXPECT_TRUE(s.WithProcess);
    EXPECT_FALSE(s.WithConfiguration);
    EXPECT_EQ(s.Caption, "Confirmation  < Write Parameters >");
    EXPECT_TRUE(s.OkEnabled());
    s.WithProcess = false;
    EXPECT_FALSE(s.OkEnabled()) << "no group, no OK";
    // Selecting a module outside the installed mask has no effect.
    s.SetModule(7, true);
    EXPECT_EQ(s.SelectedMask, 0x08) << "module 7 is not installed";

    // Once the written masks are cleared, nothing is proposed and OK stays disabled.
    doc.ClearWritten();
    EXPECT_FALSE(ModuleSelection::ForWrite(doc).OkEnabled()) << "nothing changed";
}

TEST(ModuleSelectionRules, ConfirmingWithoutInstallationDefinesIt)
{
    CRV6200_Document doc;
    doc.PasswordManager.Code = {1u, 11u, 22u, 33u};
    doc.CConfig[2].SetConfigurationName("Unsel");
    // Zeroes the saved masks, so the 0x11 checked below comes from Confirm alone.
    doc.ClearSaved();
    ModuleSelection s = ModuleSelection::ForRead(doc);
    ASSERT_TRUE(s.SearchOffered());
    // A search that finds addresses 0 and 4 gives the mask 0x11.
    s.ApplySearchResult(0, true);
    s.ApplySearchResult(4, true);
    EXPECT_EQ(s.SearchFinishedTextId(), 5160);
    s.Confirm(doc);

    EXPECT_EQ(doc.InstalledModules, 0x11);
    EXPECT_EQ(doc.EditedInstalledModules, 0x11);
    for (int m : {0, 4}) {
        EXPECT_EQ(doc.CConfig[m].InstalledModulesCopy, 0x11);
        EXPECT_EQ(doc.CProcess[m].PasswordCode[2], 22u);
    }
    // Module 2's edited name lies outside the confirmed mask, so only modules 0 and 4 count as
    // unwritten.
    EXPECT_EQ(doc.ChangedSinceWritten[kConfigGroup], 0x11) << "module 2 has nothing to write";
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0x11);

    // Committing the smaller installation rewrites module 0's copy and drops module 4's unwritten
    // bit.
    doc.SetInstalledModules(0x01);
    EXPECT_TRUE(CommitModuleInstallation(doc)) << "the configuration has unsaved changes";
    EXPECT_EQ(doc.InstalledModules, 0x01);
    EXPECT_EQ(doc.CConfig[0].InstalledModulesCopy, 0x01);
    EXPECT_EQ(doc.ChangedSinceWritten[kConfigGroup], 0x01) << "module 4 was left out";
}

TEST(ModuleSelectionRules, InstallationChangesNeedTheRightUnlessTheConfigurationIsNew)
{
    CRV6200_Document doc;
    ScriptedPrompter prompter;
    test::ScriptedPasswords passwords;
    // Asks through the scripted passwords, whose lines record each prompt shown.
    CAccessCheck access(doc, prompter, passwords);
    doc.NewConfiguration = true;
    EXPECT_TRUE(MayChangeInstallation(doc, access));
    EXPECT_TRUE(passwords.lines.empty());

    doc.NewConfiguration = false;
    EXPECT_FALSE(MayChangeInstallation(doc, access)) << "password dialog cancelled";
    EXPECT_EQ(passwords.lines.size(), 1u);
    // The unpacked level-1 code of module 0 is accepted as the right.
    passwords.answers = {CRVPasswordManager::Unpack(doc.CProcess[0].PasswordCode[1])};
    EXPECT_TRUE(MayChangeInstallation(doc, access));

    doc.InstalledModules = 0;
    doc.EditedInstalledModules = 0x06;
    // Begin clears the edited mask and returns the old value; Cancel puts that value back.
    const auto remembered = BeginModuleInstallation(doc);
    EXPECT_EQ(doc.EditedInstalledModules, 0);
    CancelModuleInstallation(doc, remembered);
    EXPECT_EQ(doc.EditedInstalledModules, 0x06);
}

class WriteCommand : public SimulatedInstallation {
protected:
    void SetUp() override
    {
        SimulatedInstallation::SetUp();
        // Both masks are 0x24, that is, modules 2 and 5.
        doc.InstalledModules = doc.EditedInstalledModules = 0x24;
        for (int m : {2, 5})
            doc.CProcess[m].SetPasswordCode(3, CRVPasswordManager::Pack("CUST"));
        doc.CProcess[5].SetProcessName("Proc 5");
        // Not new, so writing and closing go through the password and write questions.
        doc.NewConfiguration = false;
    }
    ScriptedSelection selection;
    test::ScriptedPasswords passwords;
    TransferCommands commands{doc, prompter, selection, &recorder};
};

TEST_F(WriteCommand, OnePasswordCoversAllSelectedModulesUntilTheNextWrite)
{
    // Confirms both modules, whatever was proposed.
    selection.edit = [](ModuleSelection& s) { s.SelectedMask = 0x24; };
    // The first answer is rejected and the second accepted. Although two modules are selected,
    // only two prompts are shown in all.
    passwords.answers = {"WRONG", "CUST"};
    const auto choice = commands.PrepareWrite(passwords);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->ModuleMask, 0x24);
    EXPECT_FALSE(choice->WithConfiguration);
    EXPECT_EQ(passwords.lines.size(), 2u) << "asked again after a wrong one, not per module";
    EXPECT_EQ(passwords.lines[0], "To write Parameters to the  RV6200 you must enter a Password.");
    // The level ends at 3, the level whose code was entered.
    EXPECT_EQ(doc.AccessLevel, 3);
}

TEST_F(WriteCommand, CancelledPasswordWritesNothingAndRestoresTheLevel)
{
    doc.AccessLevel = 4;
    // No answers are queued, so the password prompt is cancelled.
    EXPECT_FALSE(commands.PrepareWrite(passwords));
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, "No Parameters written to the RV6200!");
    EXPECT_EQ(prompter.boxes()[0].caption, "Warning  < Communication >");
    EXPECT_EQ(doc.AccessLevel, 4);
}

TEST_F(WriteCommand, LimitRangeErrorRefusesBeforeTheSelection)
{
    // With bit 0x04 set for module 2, the write is refused before any selection is offered.
    doc.LimitRangeError = 0x04;
    EXPECT_FALSE(commands.PrepareWrite(passwords));
    EXPECT_TRUE(selection.offered.empty());
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].caption, "Consistency check Process Parameters");
    EXPECT_NE(prompter.boxes()[0].text.find("out of the valid range !\n"), std::string::npos);
}

TEST_F(WriteCommand, ReadAsksToSaveUnsavedChangesFirst)
{
    // Each call uses one queued answer to the save question, and the lambda plays the save,
    // returning whether it succeeded. Cancel and a failed save both refuse the read; No goes on
    // without saving.
    prompter.queueAnswer(BoxAnswer::Cancel);
    EXPECT_FALSE(commands.PrepareRead([] { return true; }));
    prompter.queueAnswer(BoxAnswer::Yes);
    EXPECT_FALSE(commands.PrepareRead([] { return false; })) << "the save failed";
    prompter.queueAnswer(BoxAnswer::No);
    const auto choice = commands.PrepareRead([] { return false; });
    ASSERT_TRUE(choice);
    // The read proposes every installed module with both groups.
    EXPECT_EQ(choice->ModuleMask, 0x24);
    EXPECT_TRUE(choice->WithConfiguration && choice->WithProcess);
}

// The close-time check, one row per situation.
struct CloseCase {
    const char* name;
    bool portOpen;
    bool newConfiguration;
    bool unwritten;
    bool cablePulled;
    std::optional<BoxAnswer> answer;
    // The value Run must return for the row.
    bool mayClose;
    const char* lastBox; // nullptr: no box at all
};

class CloseCheck : public WriteCommand, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseCheck, DecidesAsThePersonWould)
{
    // Sets up the port, the new flag, the unwritten masks, the echo fault and a queued answer from
    // the row, then checks the decision and the last box. AnswerExpected must be 1 again on every
    // path.
    const CloseCase& c = GetParam();
    if (!c.portOpen)
        link.Port().Close();
    doc.NewConfiguration = c.newConfiguration;
    if (!c.unwritten)
        doc.ClearWritten();
    if (c.cablePulled)
        sim->addFault({.kind = rvsim::FaultKind::NoEcho, .count = -1});
    if (c.answer)
        prompter.queueAnswer(*c.answer);
    passwords.answers = {"CUST"};

    EXPECT_EQ(UnwrittenChangesCheck::Run(env, &recorder, &recorder, selection, passwords),
              c.mayClose);
    if (c.lastBox) {
        ASSERT_GE(prompter.boxCount(), 1u);
        EXPECT_EQ(prompter.boxes().back().text, c.lastBox);
    } else {
        EXPECT_EQ(prompter.boxCount(), 0u);
    }
    EXPECT_EQ(link.AnswerExpected, 1);
}

const char* const kWriteQuestion =
    "The changes have not yet been written to the RV6200! \nDo you want to write the changes to "
    "the RV6200 now?";

// The last lambda turns each row's name into the test name; Cancelled is the only row that keeps
// the document open.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseCheck,
    ::testing::Values(
        CloseCase{"PortClosed", false, false, true, false, {}, true, nullptr},
        CloseCase{"NothingUnwritten", true, false, false, false, {}, true, nullptr},
        CloseCase{"NewConfiguration", true, true, true, false, {}, true, nullptr},
        CloseCase{"CablePulled", true, false, true, true, {}, true,
                  "RV6200 not present, proceed without upload!"},
        CloseCase{"AnsweredNo", true, false, true, false, BoxAnswer::No, true, kWriteQuestion},
        CloseCase{"Cancelled", true, false, true, false, BoxAnswer::Cancel, false,
                  kWriteQuestion},
        CloseCase{"WrittenNow", true, false, true, false, BoxAnswer::Yes, true, kWriteQuestion}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteCommand, CloseAfterAWriteThatLeftAModuleUnwrittenStaysOpen)
{
    doc.CProcess[2].SetProcessName("Proc 2");
    // Module 2 refuses every mode request, so only module 5 is written. Module 2's unwritten bit
    // then keeps the close refused.
    sim->addFault({.kind = rvsim::FaultKind::Nak, .address = 2, .code = '(', .count = -1});
    prompter.queueAnswer(BoxAnswer::Yes);
    passwords.answers = {"CUST"};
    EXPECT_FALSE(UnwrittenChangesCheck::Run(env, &recorder, &recorder, selection, passwords));
    EXPECT_EQ(doc.ChangedSinceWritten[kProcessGroup], 0x04);
    EXPECT_EQ(sim->module(5)->stored().process.processName, "Proc 5");
}

} // namespace
} // namespace rv::test
