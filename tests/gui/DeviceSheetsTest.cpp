/*
 * Exercises the About, Status and Commands property sheets against simulated modules 0 and 3,
 * where module 3 runs the older software. DeviceHarness starts the demo and commits an
 * installation unless it is given zero. Its runSheet queues one step for the property sheet,
 * triggers the command and checks that the step was used. requests counts the simulator's received
 * requests by module address and code character, so a test can tell whether a page read or sent
 * again. pageOf finds the page for a module, and waitForRead serves the event loop until that page
 * has finished reading.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/CModulesInstalledDlg.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/sheets/CRV62PropertySheet.h"
#include "gui/sheets/DeviceSheets.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;
using rv::test::PumpUntil;

namespace {

// The demo installation: module 0 with the current software, module 3 with the oldest.
struct DeviceHarness : AppHarness {
    // 0x0009 installs modules 0 and 3; passing 0 leaves the installation uncommitted, so a command
    // first shows the installation dialog.
    explicit DeviceHarness(std::uint16_t installed = 0x0009, std::uint8_t current = 0)
    {
        EXPECT_TRUE(startOnSimulatedModules("0@0.22,3@0.16"));
        if (installed != 0) {
            doc().SetInstalledModules(installed);
            doc().CommitInstallation();
            doc().CurrentModule = current;
            doc().SetInstalledModules(installed);
        }
        app->MainFrame()->OnDocumentChanged();
    }

    CRV6200_Document& doc() { return app->Document(); }
    RV6200_MainFrame* frame() { return app->MainFrame(); }

    // Each request whose address and code both match adds one, because the comparison yields a
    // bool.
    std::size_t requests(int address, char code) const
    {
        std::size_t n = 0;
        for (const auto& r : app->simulator()->requests())
            n += r.address == address && r.code == code;
        return n;
    }

    // The step is copied into the queued lambda; if the action is disabled, the test stops before
    // triggering it.
    void runSheet(int command, const std::function<void(CRV62PropertySheet&)>& step)
    {
        driver.then([step](QDialog* dialog) {
            auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            step(*sheet);
        });
        ASSERT_TRUE(frame()->action(command)->isEnabled());
        frame()->action(command)->trigger();
        EXPECT_TRUE(driver.finished());
    }

    DialogDriver driver;
};

// Yields null when the sheet's page for that module is of another type.
template <class Page>
Page* pageOf(CRV62PropertySheet& sheet, std::uint8_t module)
{
    return qobject_cast<Page*>(sheet.page(module));
}

// Returns false when PumpUntil's limit passes while the page is still reading.
template <class Page>
bool waitForRead(Page* page)
{
    return PumpUntil([page] { return !page->isReading(); });
}

TEST(DeviceSheets, AboutShowsAnOldModulesIdentificationAndClosesOnlyWithOk)
{
    // Module 3, the 0.16 one, is current, so the sheet should open on its page.
    DeviceHarness h(0x0009, 3);
    h.runSheet(cmd::DeviceInfo, [&](CRV62PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "About RV6200");
        EXPECT_FALSE(sheet.cancelButton()->isVisible());
        EXPECT_FALSE(sheet.applyButton()->isVisible());
        auto* page = pageOf<CPP_Info_Device>(sheet, 3);
        ASSERT_EQ(sheet.activePage(), page) << "opens on the current module";
        EXPECT_FALSE(sheet.isEnabled()) << "disabled while the module is read";
        ASSERT_TRUE(waitForRead(page));
        EXPECT_TRUE(page->isLoaded());
        EXPECT_TRUE(sheet.isEnabled());
        EXPECT_EQ(h.frame()->paneText(0), "Ready");
        EXPECT_EQ(page->field(1952)->text(), "0.16");
        EXPECT_EQ(page->field(1005)->text(), "E01");
        EXPECT_EQ(page->field(1007)->text(), "-");
        EXPECT_EQ(page->field(10047)->text(), "-");
        EXPECT_EQ(page->field(1953)->text(), "-");
        EXPECT_EQ(page->field(1956)->text(), "9608000");
        EXPECT_EQ(page->field(1956)->accessibleName(), "Converter Module Serial Number");

        // Rejecting must leave the About sheet open, because only OK closes it.
        sheet.reject(); // Escape and the window's close command do nothing
        EXPECT_TRUE(sheet.isVisible());

        // Tab 0 is module 0 and tab 1 is module 3; going back to module 3 must send no further
        // read request, because each page reads once per opening.
        const std::size_t reads = h.requests(3, '<');
        sheet.tabs()->setCurrentIndex(0);
        ASSERT_TRUE(waitForRead(pageOf<CPP_Info_Device>(sheet, 0)));
        sheet.tabs()->setCurrentIndex(1);
        EXPECT_FALSE(page->isReading()) << "read once per opening";
        EXPECT_EQ(h.requests(3, '<'), reads);
        sheet.okButton()->click();
    });
    EXPECT_EQ(h.prompter.boxCount(), 0u);
}

TEST(DeviceSheets, StatusReadsOnEveryActivationAndOnUpdate)
{
    DeviceHarness h;
    h.runSheet(cmd::ModuleStatus, [&](CRV62PropertySheet& sheet) {
        EXPECT_EQ(sheet.applyButton()->text(), "Update");
        EXPECT_FALSE(sheet.cancelButton()->isEnabled());
        // Module 0's page reads on opening; switching to tab 1 activates module 3's page, which
        // reads on its own.
        ASSERT_TRUE(waitForRead(pageOf<CPP_Info_Status>(sheet, 0)));
        sheet.tabs()->setCurrentIndex(1);
        auto* old = pageOf<CPP_Info_Status>(sheet, 3);
        ASSERT_TRUE(waitForRead(old));
        // Fields 4 to 6 stay zero for the 0.16 module, which supplies only four bytes.
        for (int k = 4; k < 7; ++k)
            EXPECT_EQ(old->field(k)->text(), "0") << "a 0.16 module sends four bytes";
        EXPECT_EQ(old->field(0)->accessibleName(), "Status Byte - Dezimal Value Byte 1");

        const std::size_t reads = h.requests(3, '>');
        // Update rereads the active page and disables OK until the read ends, after which module
        // 3's request count has grown.
        sheet.applyButton()->click();
        EXPECT_FALSE(sheet.okButton()->isEnabled());
        ASSERT_TRUE(waitForRead(old));
        EXPECT_GT(h.requests(3, '>'), reads);
        EXPECT_TRUE(sheet.applyButton()->isEnabled());
        sheet.okButton()->click();
    });
}

TEST(DeviceSheets, CommandOkSendsEveryModulesByteAlsoOfAPageNeverShown)
{
    DeviceHarness h;
    // Access level 0 lets the command boxes be set without a password prompt.
    h.doc().AccessLevel = 0;
    h.runSheet(cmd::ModuleCommand, [&](CRV62PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "RV6200  < Commands >");
        EXPECT_EQ(sheet.applyButton()->text(), "Execute");
        auto* page = pageOf<CPP_Command>(sheet, 0);
        ASSERT_TRUE(waitForRead(page));
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        // Box 2 sets bit 2 of the command byte, giving 0x04 as checked below.
        page->box(2)->setChecked(true); // LampTest
        EXPECT_TRUE(sheet.applyButton()->isEnabled());
        // OK sends each module's command, disables the sheet during the transfer and closes it
        // when the transfer is done.
        sheet.okButton()->click();
        EXPECT_FALSE(sheet.isEnabled());
        ASSERT_TRUE(PumpUntil([&] { return !sheet.isVisible(); }));
    });
    EXPECT_EQ(h.requests(0, 'Z'), 1u);
    EXPECT_EQ(h.requests(3, 'Z'), 1u) << "the page never shown sends too";
    EXPECT_EQ(h.app->simulator()->module(0)->data().command[0], 0x04);
    // Module 3's page was never shown, so it sends a zero command byte.
    EXPECT_EQ(h.app->simulator()->module(3)->data().command[0], 0x00);
    // Once the sheet has closed, the access level is back at no password.
    EXPECT_EQ(h.doc().AccessLevel, kNoPasswordLevel);
}

TEST(DeviceSheets, ExecuteSendsTheActiveModuleOnlyAndTheRightGuardsTheBoxes)
{
    DeviceHarness h;
    h.runSheet(cmd::ModuleCommand, [&](CRV62PropertySheet& sheet) {
        auto* page = pageOf<CPP_Command>(sheet, 0);
        ASSERT_TRUE(waitForRead(page));
        // The password prompt is rejected, so the box is unchecked again and Execute stays
        // disabled.
        h.driver.then([](QDialog* password) { password->reject(); });
        page->box(0)->setChecked(true); // no right: the password request is cancelled
        EXPECT_FALSE(page->box(0)->isChecked());
        EXPECT_FALSE(sheet.applyButton()->isEnabled());

        h.doc().AccessLevel = 0;
        page->box(0)->setChecked(true);
        // Execute sends the active page only, module 0, with box 0 giving command byte 0x01; after
        // the sheet re-enables, the page is no longer modified.
        sheet.applyButton()->click();
        ASSERT_TRUE(PumpUntil([&] { return sheet.isEnabled(); }));
        EXPECT_FALSE(page->isModified());
        sheet.cancelButton()->click();
    });
    EXPECT_EQ(h.requests(0, 'Z'), 1u);
    EXPECT_EQ(h.requests(3, 'Z'), 0u);
    EXPECT_EQ(h.app->simulator()->module(0)->data().command[0], 0x01);
}

TEST(DeviceSheets, WithoutAnInstallationTheInstallationDialogComesFirst)
{
    // A zero installation makes the harness commit nothing.
    DeviceHarness h(0);
    h.driver.then([](QDialog* dialog) {
        ASSERT_NE(qobject_cast<CModulesInstalledDlg*>(dialog), nullptr);
        dialog->reject();
    });
    h.frame()->action(cmd::ModuleStatus)->trigger();
    EXPECT_TRUE(h.driver.finished());
    // One dialog was shown and no sheet opened: cancelling the installation dialog ends the
    // command.
    EXPECT_EQ(h.driver.shown(), 1) << "Cancel ends the command";

    h.driver.then([](QDialog* dialog) {
        auto* d = qobject_cast<CModulesInstalledDlg*>(dialog);
        ASSERT_NE(d, nullptr);
        // Clicking module 3's box sets bit 3, which gives the 0x0008 edited installation checked
        // below and a single tab for that module.
        d->moduleBox(3)->click();
        d->okButton()->click();
    });
    h.runSheet(cmd::ModuleStatus, [&](CRV62PropertySheet& sheet) {
        EXPECT_EQ(sheet.tabs()->count(), 1);
        EXPECT_EQ(sheet.tabs()->tabText(0), "Module 3");
        ASSERT_TRUE(waitForRead(pageOf<CPP_Info_Status>(sheet, 3)));
        sheet.okButton()->click();
    });
    EXPECT_EQ(h.doc().EditedInstalledModules, 0x0008);
    // The installation chosen here is only edited, so InstalledModules stays 0.
    EXPECT_EQ(h.doc().InstalledModules, 0u) << "not committed here";
}

} // namespace
