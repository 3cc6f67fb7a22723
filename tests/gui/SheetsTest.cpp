/*
 * Tests the main window's parameter sheets one behaviour at a time: tabs per installed module,
 * what OK and Cancel store, refused rights, checks while typing and on leaving a field or page,
 * percent display, and which commands are enabled. SheetHarness starts the application, installs a
 * module mask and picks a current module at access level 0. runSheet queues a step on the
 * harness's DialogDriver, triggers the command and checks the step ran. The small lookups fetch a
 * module's page and its controls by id.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"
#include "Typing.h"

#include "core/entry/EntryStrings.h"
#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandEnabling.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/PasswordEntryDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/sheets/CRV62PropertySheet.h"
#include "gui/sheets/TablePage.h"
#include "res/StringTable.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;

namespace {

// Control ids on the pages. In the tests, kDirectionCombo pairs with RotationDirection[0] and
// kDirectionCombo + 1 with RotationDirection[1].
constexpr int kDirectionCombo = 1601;
constexpr int kSpeedDeviationEdit = 2551;

// The application with modules installed, a current module and the OEM level, so that the
// rights checks pass without a password unless a test wants one.
struct SheetHarness : AppHarness {
    explicit SheetHarness(std::uint16_t installed, std::uint8_t current = 0)
    {
        EXPECT_TRUE(start());
        CRV6200_Document& d = doc();
        d.SetInstalledModules(installed);
        d.CommitInstallation();
        d.CurrentModule = current;
        d.SetInstalledModules(installed); // renumbers the ranks around the current module
        d.AccessLevel = 0;
        frame()->OnDocumentChanged();
    }

    CRV6200_Document& doc() { return app->Document(); }
    RV6200_MainFrame* frame() { return app->MainFrame(); }

    // Opens the command's sheet and runs step on it from inside its event loop.
    void runSheet(int command, const std::function<void(CRV62PropertySheet&)>& step)
    {
        // ran is set from inside the sheet's event loop. If the sheet never opens, the step never
        // runs and the final check fails.
        bool ran = false;
        driver.then([&](QDialog* dialog) {
            auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            ran = true;
            step(*sheet);
        });
        ASSERT_TRUE(frame()->action(command)->isEnabled());
        frame()->action(command)->trigger();
        EXPECT_TRUE(ran);
    }

    DialogDriver driver;
};

TablePage* tablePage(CRV62PropertySheet& sheet, std::uint8_t module)
{
    return qobject_cast<TablePage*>(sheet.page(module));
}

QComboBox* combo(CRV62PropertySheet& sheet, std::uint8_t module, int id)
{
    return qobject_cast<QComboBox*>(tablePage(sheet, module)->control(id));
}

QLineEdit* edit(CRV62PropertySheet& sheet, std::uint8_t module, int id)
{
    return qobject_cast<QLineEdit*>(tablePage(sheet, module)->control(id));
}

using rv::test::retype;
using rv::test::type;

TEST(Sheets, TabsFollowTheInstalledModulesAndOpenOnTheCurrentOne)
{
    // With module 9 current, the sheet opens on its last tab.
    SheetHarness h(0x0209, 9); // modules 0, 3 and 9
    h.runSheet(cmd::ConfigRotationDirection, [](CRV62PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Configuration Parameter  < Direction >");
        ASSERT_EQ(sheet.tabs()->count(), 3);
        EXPECT_EQ(sheet.tabs()->tabText(0), "Module 0");
        EXPECT_EQ(sheet.tabs()->tabText(1), "Module 3");
        EXPECT_EQ(sheet.tabs()->tabText(2), "Module 9");
        EXPECT_EQ(sheet.GetActivePageModule(), 9);
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        // Switching to tab 1 before Cancel shows that the rights follow the page last activated,
        // even when nothing is stored.
        sheet.tabs()->setCurrentIndex(1);
        sheet.cancelButton()->click();
    });
    EXPECT_EQ(h.doc().AccessModule, 3) << "the last page activated decides the rights";
}

TEST(Sheets, OkStoresOnlyRealChangesAndCancelNothing)
{
    SheetHarness h(0x0209);
    CRV6200_Document& doc = h.doc();

    // OK without a change must mark neither group nor the window.
    h.runSheet(cmd::ConfigRotationDirection,
               [](CRV62PropertySheet& sheet) { sheet.okButton()->click(); });
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0u);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);
    EXPECT_FALSE(h.frame()->isWindowModified());

    h.runSheet(cmd::ConfigRotationDirection, [](CRV62PropertySheet& sheet) {
        // Index 2 of the second direction combo shows up as 2 in RotationDirection[1] after OK.
        combo(sheet, 3, kDirectionCombo + 1)->setCurrentIndex(2);
        sheet.cancelButton()->click();
    });
    EXPECT_EQ(doc.CConfig[3].RotationDirection[1], 0);
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0u);

    h.runSheet(cmd::ConfigRotationDirection, [](CRV62PropertySheet& sheet) {
        combo(sheet, 3, kDirectionCombo + 1)->setCurrentIndex(2);
        sheet.okButton()->click();
    });
    EXPECT_EQ(doc.CConfig[3].RotationDirection[1], 2);
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << 3);
    // The write mask is marked along with the save mask, both for module 3 only.
    EXPECT_EQ(doc.ChangedSinceWritten[kConfigGroup], 1u << 3);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);
    EXPECT_TRUE(h.frame()->isWindowModified());
}

TEST(Sheets, ARefusedRightUndoesTheSelection)
{
    SheetHarness h(0x0001);
    h.doc().AccessLevel = kNoPasswordLevel; // no rights, every level needs its password
    h.runSheet(cmd::ConfigRotationDirection, [&](CRV62PropertySheet& sheet) {
        // Queued inside the sheet step, so it answers the prompt the selection raises. Rejecting
        // it must put the combo back to index 0.
        h.driver.then([](QDialog* dialog) { // the password request, cancelled
            EXPECT_NE(qobject_cast<PasswordEntryDialog*>(dialog), nullptr);
            dialog->reject();
        });
        QComboBox* c = combo(sheet, 0, kDirectionCombo);
        c->setCurrentIndex(1);
        EXPECT_EQ(c->currentIndex(), 0);
        EXPECT_EQ(tablePage(sheet, 0)->selection(kDirectionCombo), 0);
        sheet.okButton()->click();
    });
    EXPECT_TRUE(h.driver.finished());
    EXPECT_EQ(h.doc().CConfig[0].RotationDirection[0], 0);
    EXPECT_EQ(h.doc().ChangedSinceSaved[kConfigGroup], 0u);
}

TEST(Sheets, EditsAreCheckedWhileTypingOnLeavingAndTypedBackMarksNothing)
{
    SheetHarness h(0x0008, 3);
    CRV6200_Document& doc = h.doc();
    h.runSheet(cmd::ProcessSensorMonitor, [&](CRV62PropertySheet& sheet) {
        QLineEdit* e = edit(sheet, 3, kSpeedDeviationEdit);
        EXPECT_EQ(e->text(), "100.00");
        EXPECT_EQ(e->accessibleName(), "Speed Deviation");

        retype(e, "1.23456"); // the sixth significant digit is refused and removed
        EXPECT_EQ(e->text(), "1.2345");
        ASSERT_EQ(h.prompter.boxCount(), 1u);
        // The box names the 5-digit limit, and its caption names the field.
        EXPECT_EQ(h.prompter.boxes()[0].text, FormatString(entry_text::MaxMantissaDigits, {"5"}));
        EXPECT_EQ(h.prompter.boxes()[0].caption, "Input error  < Speed Deviation >");

        retype(e, "0"); // below the range: OK keeps the sheet open
        sheet.okButton()->click();
        EXPECT_TRUE(sheet.isVisible());
        ASSERT_EQ(h.prompter.boxCount(), 2u);
        EXPECT_EQ(h.prompter.boxes()[1].text,
                  "The value entered must lie in the range \n1.0000E-07 ... 9.9999E+07!");

        // Typed back, then focus leaves: the field reformats to the stored text, and since the
        // value equals the stored 100, nothing is marked.
        retype(e, "100"); // the stored value, typed back
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
        EXPECT_EQ(e->text(), "100.00");
        sheet.okButton()->click();
    });
    EXPECT_EQ(doc.CProcess[3].SpeedDeviation, 100.0);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);
}

TEST(Sheets, AFailingLeaveCheckKeepsThePersonOnThePage)
{
    SheetHarness h(0x0003);
    h.runSheet(cmd::ProcessSensorMonitor, [&](CRV62PropertySheet& sheet) {
        // An empty field fails the leave check, so the tab change is refused and one box appears.
        retype(edit(sheet, 0, kSpeedDeviationEdit), "");
        sheet.tabs()->setCurrentIndex(1);
        EXPECT_EQ(sheet.tabs()->currentIndex(), 0);
        EXPECT_EQ(h.prompter.boxCount(), 1u) << "an empty field counts as 0";
        retype(edit(sheet, 0, kSpeedDeviationEdit), "50");
        sheet.tabs()->setCurrentIndex(1);
        // Tab 1 is module 1, because mask 0x0003 installs modules 0 and 1.
        EXPECT_EQ(sheet.GetActivePageModule(), 1);
        sheet.okButton()->click();
    });
    EXPECT_EQ(h.doc().CProcess[0].SpeedDeviation, 50.0);
    // Only module 0 changed, so the process mask is 1u << 0.
    EXPECT_EQ(h.doc().ChangedSinceSaved[kProcessGroup], 1u);
}

TEST(Sheets, PercentValuesAreShownRelativeAndStoredAbsolute)
{
    SheetHarness h(0x0001);
    CProcess& p = h.doc().CProcess[0];
    p.ProcessFlags |= CProcess::kInputInPercent;
    p.NominalSpeed[0] = 1500.0;
    p.SpeedDeviation = 1200.0;
    // Factors are recomputed after setting the values, so the page shows 1200 of 1500 as 80
    // percent. Typing 90 stores 0.9 × 1500 = 1350.
    p.RecomputePercentFactors();
    h.runSheet(cmd::ProcessSensorMonitor, [](CRV62PropertySheet& sheet) {
        QLineEdit* e = edit(sheet, 0, kSpeedDeviationEdit);
        EXPECT_EQ(e->text(), "80.000");
        retype(e, "90");
        sheet.okButton()->click();
    });
    EXPECT_EQ(p.SpeedDeviation, 1350.0);
    EXPECT_EQ(h.doc().ChangedSinceSaved[kProcessGroup], 1u);
}

// Every parameter sheet has its page now: each is offered while modules are installed and no
// job runs, and none without an installation.
TEST(Sheets, EveryParameterSheetIsOfferedWithAnInstallation)
{
    SheetHarness h(0x0001);
    const int commands[] = {cmd::ConfigSystemSettings, cmd::ConfigSystemDefinitions,
                            cmd::ConfigAnalogOutputs,  cmd::ConfigLimitControl,
                            cmd::ConfigLimitTimeControl, cmd::ConfigRelayControl,
                            cmd::ConfigBinaryInputs,   cmd::ConfigSwitches,
                            cmd::ConfigRotationDirection, cmd::ProcessSystemSettings,
                            cmd::ProcessSensorMonitor, cmd::ProcessAnalogOutputs,
                            cmd::ProcessLimitValues,   cmd::ProcessTestValues,
                            cmd::ParameterEnable};
    // States are built by hand to check IsCommandEnabled apart from the window: one installed
    // module, none, and one with a transfer running.
    CommandState installed;
    installed.installedModules = 1;
    CommandState none;
    CommandState busy = installed;
    busy.transferActive = true;
    for (int id : commands) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(h.frame()->action(id)->isEnabled());
        EXPECT_TRUE(IsCommandEnabled(id, installed));
        EXPECT_FALSE(IsCommandEnabled(id, none));
        EXPECT_FALSE(IsCommandEnabled(id, busy));
    }
}

} // namespace
