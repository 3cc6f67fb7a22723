/*
 * Exercises the main frame's read, write and close workflows against a simulator holding modules 0
 * and 3. The module selection and password dialogs are driven through a DialogDriver, whose queued
 * handlers run in order on each dialog as it appears. Commands are triggered through their frame
 * actions. Transfers then run while the test pumps events until the frame reports them inactive.
 * Results are checked on the document's flags and changed masks, on what the simulator stored or
 * received, and on the prompter's boxes and beeps. The OK rules of both dialogs are also tested
 * without a job.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/access/RVPasswordManager.h"
#include "core/entry/ModalBoxActive.h"
#include "core/jobs/ModuleSelection.h"
#include "core/model/RV6200_Document.h"
#include "gui/dialogs/CSelectModulesDlg.h"
#include "gui/dialogs/PasswordEntryDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;
using rv::test::PumpUntil;

namespace {

// Action ids of the Read and Write commands in the main frame.
constexpr int kRead = 32773;
constexpr int kWrite = 32774;
// Text of the comparison box shown when a read matches the open document.
const char* const kIdentical =
    "Module Parameters read are identical with the corresponding Parameters in the open File.";

// Uses EXPECT rather than ASSERT so it can return a value. A wrong dialog is recorded and null is
// returned for the caller to ASSERT on.
CSelectModulesDlg* selectionDialog(QDialog* dialog)
{
    auto* d = qobject_cast<CSelectModulesDlg*>(dialog);
    EXPECT_NE(d, nullptr) << "expected the module selection, got "
                          << (dialog ? dialog->windowTitle().toStdString() : "nothing");
    return d;
}

// Builds a 16-bit mask with bit m set when module box m is checked; boxes 0 and 3 give 0x09.
std::uint16_t tickedModules(const CSelectModulesDlg* d)
{
    std::uint16_t mask = 0;
    for (int m = 0; m < 16; ++m)
        mask = static_cast<std::uint16_t>(mask | (d->moduleBox(m)->isChecked() ? 1u << m : 0u));
    return mask;
}

// Same mask as tickedModules, built from the enabled state instead of the checked state.
std::uint16_t enabledModules(const CSelectModulesDlg* d)
{
    std::uint16_t mask = 0;
    for (int m = 0; m < 16; ++m)
        mask = static_cast<std::uint16_t>(mask | (d->moduleBox(m)->isEnabled() ? 1u << m : 0u));
    return mask;
}

// Fills the password edit and confirms with the button named ctl1. A failed cast returns only from
// this helper.
void enterPassword(QDialog* dialog, const std::string& text)
{
    auto* d = qobject_cast<PasswordEntryDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    d->edit()->setText(QString::fromStdString(text));
    d->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
}

bool contains(const std::vector<BeepKind>& beeps, BeepKind kind)
{
    return std::find(beeps.begin(), beeps.end(), kind) != beeps.end();
}

// The program on a simulated installation of modules 0 and 3 behind COM1.
class Workflows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The spec lists modules 0 and 3, giving the installed mask 0x09 used throughout.
        ASSERT_TRUE(h.startOnSimulatedModules("0@0.22,3@0.18"));
        frame = h.app->MainFrame();
    }

    rvsim::Simulator* sim() { return h.app->simulator(); }
    CRV6200_Document& doc() { return h.app->Document(); }

    // An installation {0, 3} that was read before: nothing unwritten, not new.
    void defineInstallation()
    {
        // 0x09 sets bits 0 and 3. After committing, the document is marked as not new and fully
        // written, and the frame is told so its actions and title follow.
        doc().SetInstalledModules(0x09);
        doc().CommitInstallation();
        doc().NewConfiguration = false;
        doc().ClearWritten();
        frame->OnDocumentChanged();
    }

    void run(int command)
    {
        QAction* act = frame->action(command);
        // A disabled action's trigger does nothing, so the assert makes such a case fail loudly.
        ASSERT_TRUE(act->isEnabled()) << command;
        act->trigger();
    }

    bool waitForTransferEnd()
    {
        // Pumps events until the frame's transfer ends; callers ASSERT on the result.
        return PumpUntil([this] { return !frame->isTransferActive(); });
    }

    // Counts the simulator's recorded requests with code 'R' for one module address.
    size_t writeRequests(int address)
    {
        size_t n = 0;
        for (const auto& r : sim()->requests())
            n += r.address == address && r.code == 'R';
        return n;
    }

    AppHarness h;
    RV6200_MainFrame* frame = nullptr;
};

TEST_F(Workflows, ReadOfANewConfigurationSearchesDefinesTheInstallationAndComparesTheNextRead)
{
    DialogDriver driver;
    std::uint16_t foundBySearch = 0;
    QString paneAfterSearch;
    bool okAfterSearch = false;
    driver.then([&](QDialog* dialog) {
        CSelectModulesDlg* d = selectionDialog(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Confirmation  < Read Parameters >");
        EXPECT_EQ(d->commentLabel()->text(), "Are you sure you want to read selected Parameters "
                                             "from the selected RV6200 Compact Modules?");
        EXPECT_EQ(d->selectAllButton()->text(), "RV6200-Anlage durchsuchen");
        // A new configuration has no installation yet, so all 16 boxes are enabled and OK waits
        // for the search.
        EXPECT_EQ(enabledModules(d), 0xFFFF);
        EXPECT_FALSE(d->okButton()->isEnabled());
        // Connected before the click, because the search keeps running after the click returns.
        // The handler records the state at the end of the search and then confirms with OK.
        QObject::connect(d, &CSelectModulesDlg::searchEnded, d, [&, d] {
            foundBySearch = tickedModules(d);
            paneAfterSearch = frame->paneText(0);
            okAfterSearch = d->okButton()->isEnabled();
            EXPECT_TRUE(d->cancelButton()->isEnabled());
            d->okButton()->click();
        });
        d->selectAllButton()->click();
        EXPECT_TRUE(d->isSearching());
        EXPECT_EQ(frame->paneText(0), "Search the RV6200 for available Modules.");
        EXPECT_FALSE(d->okButton()->isEnabled());
        EXPECT_FALSE(d->cancelButton()->isEnabled());
        EXPECT_FALSE(d->moduleBox(3)->isEnabled());
        // Reject is refused while searching, so the dialog must still be visible.
        d->reject(); // refused while the search runs
        EXPECT_TRUE(d->isVisible());
    });
    run(kRead);
    EXPECT_TRUE(h.prompter.beeps().size() >= 1 && h.prompter.beeps()[0] == BeepKind::Question);
    EXPECT_EQ(foundBySearch, 0x09);
    EXPECT_EQ(paneAfterSearch, "The RV6200 was searched. - Please confirm with OK!");
    EXPECT_TRUE(okAfterSearch);
    ASSERT_TRUE(frame->isTransferActive());
    EXPECT_FALSE(frame->topMenu(0)->menuAction()->isEnabled());
    EXPECT_FALSE(frame->topMenu(1)->menuAction()->isEnabled());
    EXPECT_FALSE(frame->acceptDrops());

    ASSERT_TRUE(waitForTransferEnd());
    EXPECT_TRUE(frame->topMenu(0)->menuAction()->isEnabled());
    EXPECT_TRUE(frame->topMenu(1)->menuAction()->isEnabled());
    EXPECT_TRUE(frame->action(kWrite)->isEnabled());
    EXPECT_TRUE(frame->acceptDrops());
    EXPECT_EQ(frame->paneText(0), "Ready");
    EXPECT_EQ(doc().InstalledModules, 0x09);
    EXPECT_FALSE(doc().NewConfiguration);
    EXPECT_EQ(doc().CProcess[3].ProcessName, "FactoryP");
    // The values read differ from the new configuration: saving is offered, no comparison.
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(h.prompter.boxCount(), 0u);

    // Read again: first the question about the unsaved values (No), then the comparison.
    h.prompter.clear();
    h.prompter.queueAnswer(BoxAnswer::No);
    driver.then([&](QDialog* dialog) {
        CSelectModulesDlg* d = selectionDialog(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->selectAllButton()->text(), "Select all Modules Installed");
        EXPECT_EQ(enabledModules(d), 0x09);
        EXPECT_EQ(tickedModules(d), 0x09);
        d->okButton()->click();
    });
    run(kRead);
    ASSERT_TRUE(waitForTransferEnd());
    const auto boxes = h.prompter.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "The changes have not yet been saved!\nDo you want to save the new "
                             "Parameters in a File before reading RV6200 Parameters again?");
    EXPECT_EQ(boxes[1].caption, "Parameter comparison  < Configuration and Process Parameters >");
    EXPECT_EQ(boxes[1].text, kIdentical);
    // The comparison box is owned by the main frame.
    EXPECT_EQ(boxes[1].owner, static_cast<WindowRef>(static_cast<QWidget*>(frame)));
    EXPECT_TRUE(driver.finished());
}

TEST_F(Workflows, WriteAsksOnePasswordForAllModulesAndCancelWritesNothing)
{
    defineInstallation();
    doc().CProcess[0].SetProcessName("Pump 0");
    doc().CProcess[3].SetProcessName("Pump 3");
    // The customer password is unpacked from module 0's stored password codes.
    const std::string customer = CRVPasswordManager::Unpack(doc().CProcess[0].PasswordCode[3]);

    DialogDriver driver;
    driver.then([&](QDialog* dialog) {
        CSelectModulesDlg* d = selectionDialog(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Confirmation  < Write Parameters >");
        EXPECT_EQ(tickedModules(d), 0x09);
        EXPECT_TRUE(d->processBox()->isChecked());
        EXPECT_FALSE(d->configurationBox()->isChecked());
        d->okButton()->click();
    });
    driver.then([&](QDialog* dialog) {
        auto* d = qobject_cast<PasswordEntryDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Password Entry");
        EXPECT_EQ(d->firstLine()->text(),
                  "To write Parameters to the  RV6200 you must enter a Password.");
        EXPECT_EQ(d->secondLine()->text(),
                  "If you have already entered a password, your password does not authorise "
                  "you to change this parameter.");
        EXPECT_EQ(d->edit()->echoMode(), QLineEdit::Password);
        // A password matching no level makes the dialog ask again, so the driver sees three
        // dialogs in all.
        enterPassword(dialog, "NOPE"); // matches no level: asked again
    });
    driver.then([&](QDialog* dialog) { enterPassword(dialog, customer); });
    run(kWrite);
    EXPECT_EQ(driver.shown(), 3);
    ASSERT_TRUE(frame->isTransferActive());
    ASSERT_TRUE(waitForTransferEnd());
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    EXPECT_EQ(sim()->module(0)->stored().process.processName, "Pump 0");
    EXPECT_EQ(sim()->module(3)->stored().process.processName, "Pump 3");
    EXPECT_EQ(doc().ChangedSinceWritten[kProcessGroup], 0);
    // After the write the access level returns to kNoPasswordLevel, which is why the next write
    // asks again.
    EXPECT_EQ(doc().AccessLevel, kNoPasswordLevel);
    EXPECT_TRUE(frame->topMenu(1)->menuAction()->isEnabled());

    // The next write asks again; Cancel stops it before any telegram.
    doc().CProcess[3].SetProcessName("Pump 33");
    sim()->clearRequests();
    driver.then([](QDialog* dialog) { selectionDialog(dialog)->okButton()->click(); });
    // Cancelling the password stops the write before any telegram is sent. Module 3's bit 0x08
    // stays in the written mask, and a warning box and stop beep follow.
    driver.then([](QDialog* dialog) { dialog->reject(); });
    run(kWrite);
    EXPECT_FALSE(frame->isTransferActive());
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].caption, "Warning  < Communication >");
    EXPECT_EQ(h.prompter.boxes()[0].text, "No Parameters written to the RV6200!");
    EXPECT_EQ(writeRequests(3), 0u);
    EXPECT_EQ(doc().ChangedSinceWritten[kProcessGroup], 0x08);
    EXPECT_TRUE(contains(h.prompter.beeps(), BeepKind::Stop));
}

// One close scenario: name is the test-name suffix, closes is the expected result of close(), and
// box is the expected text of the second box.
struct CloseCase {
    const char* name;
    bool cablePulled;
    BoxAnswer answer;  // to the write question, when it comes
    bool closes;
    const char* box;   // the box after the "Save changes" question
};

class CloseWithUnwrittenChanges : public Workflows,
                                  public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseWithUnwrittenChanges, AsksOrClosesAsThePersonDecides)
{
    const CloseCase& c = GetParam();
    defineInstallation();
    doc().CConfig[3].SetConfigurationName("Edited");
    // The NoEcho fault simulates a pulled cable; no write can reach the module.
    if (c.cablePulled)
        sim()->addFault({.kind = rvsim::FaultKind::NoEcho, .count = -1});
    h.prompter.queueAnswer(BoxAnswer::No); // "Save changes to NoName?"
    h.prompter.queueAnswer(c.answer);

    // The first queued answer declines saving to a file, and the second answers the write question
    // or the not-present box.
    EXPECT_EQ(frame->close(), c.closes);

    const auto boxes = h.prompter.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, c.box);
    EXPECT_EQ(frame->isVisible(), !c.closes);
    // Whatever the answer, the edit stays only in the document, and module 3 still stores
    // FactoryC.
    EXPECT_EQ(doc().CConfig[3].ConfigurationName, "Edited");
    EXPECT_EQ(sim()->module(3)->stored().config.configurationName, "FactoryC");
}

// No closes without writing, Cancel keeps the window open, and a pulled cable replaces the
// question with a not-present box that Ok dismisses before closing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseWithUnwrittenChanges,
    ::testing::Values(
        CloseCase{"No", false, BoxAnswer::No, true,
                  "The changes have not yet been written to the RV6200! \nDo you want to write "
                  "the changes to the RV6200 now?"},
        CloseCase{"Cancel", false, BoxAnswer::Cancel, false,
                  "The changes have not yet been written to the RV6200! \nDo you want to write "
                  "the changes to the RV6200 now?"},
        CloseCase{"CablePulled", true, BoxAnswer::Ok, true,
                  "RV6200 not present, proceed without upload!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Workflows, CloseWithYesWritesTheChangesAndThenCloses)
{
    defineInstallation();
    doc().CConfig[3].SetConfigurationName("Edited");
    const std::string customer = CRVPasswordManager::Unpack(doc().CProcess[3].PasswordCode[3]);
    h.prompter.queueAnswer(BoxAnswer::No);  // "Save changes to NoName?"
    h.prompter.queueAnswer(BoxAnswer::Yes); // write them now
    DialogDriver driver;
    driver.then([](QDialog*) {}); // "Parameter PC => RV6200" ends by itself
    driver.then([](QDialog* dialog) {
        CSelectModulesDlg* d = selectionDialog(dialog);
        ASSERT_NE(d, nullptr);
        // Only module 3's configuration changed, so the close-time selection ticks just 0x08 with
        // the configuration group.
        EXPECT_EQ(tickedModules(d), 0x08);
        EXPECT_TRUE(d->configurationBox()->isChecked());
        d->okButton()->click();
    });
    driver.then([&](QDialog* dialog) { enterPassword(dialog, customer); });

    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(sim()->module(3)->stored().config.configurationName, "Edited");
    EXPECT_EQ(doc().ChangedSinceWritten[kConfigGroup], 0);
    // Nothing of the close-time write touched the main window's transfer state.
    EXPECT_FALSE(frame->isTransferActive());
}

// The OK rules of the selection, without a job.
TEST(SelectModulesDialog, OkNeedsAModuleAndAGroup)
{
    rv::test::EnsureQtApp();
    ModuleSelection s;
    // 0x24 installs modules 2 and 5, so only their boxes are enabled.
    s.InstalledMask = 0x24;
    s.SelectedMask = 0;
    s.WithConfiguration = false;
    s.WithProcess = true;
    CSelectModulesDlg d(nullptr, s, nullptr, {});
    EXPECT_EQ(d.selectAllButton()->text(), "Select all Modules Installed");
    EXPECT_EQ(enabledModules(&d), 0x24);
    EXPECT_FALSE(d.okButton()->isEnabled());

    // The dialog writes the selection straight into s. OK needs at least one module and at least
    // one group.
    d.moduleBox(5)->click();
    EXPECT_TRUE(d.okButton()->isEnabled());
    EXPECT_EQ(s.SelectedMask, 0x20);
    d.processBox()->click(); // no group left
    EXPECT_FALSE(d.okButton()->isEnabled());
    // Accept while OK is disabled leaves the result Rejected.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.configurationBox()->click();
    EXPECT_TRUE(d.okButton()->isEnabled());
    d.moduleBox(5)->click();
    EXPECT_FALSE(d.okButton()->isEnabled());

    // Select all ticks only the installed modules.
    d.selectAllButton()->click();
    EXPECT_EQ(tickedModules(&d), 0x24);
    EXPECT_EQ(s.SelectedMask, 0x24);
    EXPECT_TRUE(d.okButton()->isEnabled());
}

// The dialog is also the password request of a rights check, which counts as a box on the
// screen; its own edit is still checked when the person moves on to OK.
TEST(PasswordEntryDialog, MovingToOkChecksTheTextHoweverTheDialogWasOpened)
{
    rv::test::EnsureQtApp();
    for (bool underRightsCheck : {false, true}) {
        SCOPED_TRACE(underRightsCheck ? "under a rights check" : "opened on its own");
        std::optional<rv::ModalBoxScope> request;
        // The ModalBoxScope makes the dialog run as a password request inside a rights check.
        if (underRightsCheck)
            request.emplace();
        rv::test::ScriptedPrompter prompter;
        PasswordEntryDialog d(nullptr, QStringLiteral("First"), prompter);
        d.show();
        d.activateWindow();
        // Waits, up to 1000 short rounds, until the dialog is active, so that focus changes send
        // real focus events.
        for (int i = 0; i < 1000 && QApplication::activeWindow() != &d; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        d.edit()->setFocus();
        d.edit()->setText(QStringLiteral("AB?"));
        auto* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // Moving focus to OK runs the entry check, which drops the illegal '?' and shows one box.
        ok->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(prompter.boxCount(), 1u);
        EXPECT_EQ(prompter.boxes()[0].text, "An illegal character was entered!");
        EXPECT_EQ(d.edit()->text(), "AB");
        d.close();
    }
}

TEST(PasswordEntryDialog, LeavingTheEditRefusesATooLongPassword)
{
    rv::test::EnsureQtApp();
    rv::test::ScriptedPrompter prompter;
    PasswordEntryDialog d(nullptr, QStringLiteral("First"), prompter);
    d.edit()->setText(QStringLiteral("ABCDEFG"));
    // Seven characters exceed the limit, so the check cuts the text to six and shows a box.
    EXPECT_FALSE(d.checkEntry());
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(d.edit()->text(), "ABCDEF");
    // OK right after the refusal does not close (its box was the answer).
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(prompter.boxCount(), 1u);
    EXPECT_TRUE(d.checkEntry());
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
