/*
 * Checks that the main view and the dialogs give each input control an accessible name of its own.
 * Also checks that the accessibility Toggle action on a check box does what a click does. Each
 * test starts the application through AppHarness and queues one handler per expected dialog on a
 * DialogDriver. It then triggers a main-frame action, and the handlers inspect and close the
 * dialogs that action opens. The dialog tests also check what the handled dialog left in the
 * document.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/CModulesInstalledDlg.h"
#include "gui/dialogs/PasswordChangeDialog.h"
#include "gui/dialogs/PasswordEntryDialog.h"
#include "gui/mainwin/RV6200_FormView.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/sheets/CRV62PropertySheet.h"
#include "gui/sheets/CRV62PropertyPage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;
using rv::test::PumpUntil;

namespace {

// Every edit, combo box, check box and radio button under the widget is announced by a name
// of its own.
void expectNamedAndUnique(QWidget* root, const char* where)
{
    // Holds the names already met under this root, so a repeat fails the second check below.
    std::set<QString> seen;
    std::size_t controls = 0;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)
            && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w))
            continue;
        // A combo box is counted as itself, so its line edit is skipped.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue; // a combo box's own editor
        ++controls;
        // A check box or radio button without an accessible name falls back to its visible text.
        QString name = w->accessibleName();
        if (name.isEmpty())
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                name = button->text();
        EXPECT_FALSE(name.isEmpty()) << where << ": " << w->objectName().toStdString();
        EXPECT_TRUE(seen.insert(name).second) << where << ": " << name.toStdString();
    }
    // A root with no such controls fails, so a wrong root cannot pass unnoticed.
    EXPECT_GT(controls, 0u) << where;
}

TEST(AccessibleNames, MainViewFieldsCarryTheirLabels)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    RV6200_FormView* view = h.app->MainFrame()->view();
    expectNamedAndUnique(view, "main view");
    // Each control id is paired with the accessible name the view must give it.
    const std::pair<int, const char*> expected[] = {
        {2001, "A"},          {2003, "C"},          {2007, "Relay 1"},
        {2019, "Binary Input 3"}, {2015, "Analog Output 2"}, {2010, "RVX7720 Relay 1"},
        {2006, "Direction"},  {2005, "Function"},
    };
    for (const auto& [id, name] : expected)
        EXPECT_EQ(view->field(id)->accessibleName().toStdString(), name) << id;
}

TEST(AccessibleNames, EverySheetPageNamesItsControlsOnce)
{
    AppHarness h;
    StartOptions options;
    // Starts in demo mode with the module list given as text. Module 0 (mask 1) is then installed
    // and committed so the sheets have a module to show.
    options.demo = true;
    options.demoModules = "0@0.22";
    ASSERT_TRUE(h.start(options));
    CRV6200_Document& doc = h.app->Document();
    doc.SetInstalledModules(1);
    doc.CommitInstallation();
    h.app->MainFrame()->OnDocumentChanged();

    DialogDriver driver;
    for (int command : {cmd::ConfigRotationDirection, cmd::ConfigBinaryInputs,
                        cmd::ProcessSensorMonitor, cmd::DeviceInfo, cmd::ModuleStatus,
                        cmd::ModuleCommand}) {
        // The handler is queued before the trigger and receives the sheet that the command opens.
        driver.then([command](QDialog* dialog) {
            auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            // Names are checked only once the sheet has become enabled.
            ASSERT_TRUE(PumpUntil([sheet] { return sheet->isEnabled(); }));
            expectNamedAndUnique(sheet->page(0), std::to_string(command).c_str());
            // The ModuleCommand sheet is closed by Cancel; every other sheet is closed by OK.
            if (command == cmd::ModuleCommand)
                sheet->cancelButton()->click();
            else
                sheet->okButton()->click();
        });
        h.app->MainFrame()->action(command)->trigger();
        // The handler must have run by the time trigger returns.
        EXPECT_TRUE(driver.finished()) << command;
    }
}

TEST(AccessibleNames, TheAccessibleToggleOfAModuleBoxCountsLikeAClick)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    DialogDriver driver;
    std::uint16_t mask = 0;
    driver.then([&](QDialog* dialog) {
        auto* d = qobject_cast<CModulesInstalledDlg*>(dialog);
        ASSERT_NE(d, nullptr);
        expectNamedAndUnique(d, "installation");
        EXPECT_EQ(d->moduleBox(5)->accessibleName(), "Module 5");
        // The Toggle action is reached through the Qt accessibility interface, as an assistive
        // tool would reach it.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(d->moduleBox(5));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->actionInterface(), nullptr);
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(d->moduleBox(5)->isChecked());
        // The toggle must enable OK just as a click would. The mask read here is checked after the
        // dialog closes: 1u << 5 is 32.
        EXPECT_TRUE(d->okButton()->isEnabled());
        mask = d->installedMask();
        d->okButton()->click();
    });
    h.app->MainFrame()->action(cmd::ModuleInstallation)->trigger();
    EXPECT_EQ(mask, 1u << 5);
    // OK stored the same mask in the document.
    EXPECT_EQ(h.app->Document().InstalledModules, 1u << 5);
}

// The password dialog repeats "Actual", "New" and "Confirm" in three columns; the names tell
// them apart, and ticking "New" by the Toggle action asks for the level as a click does.
TEST(AccessibleNames, ThePasswordColumnsAreToldApartAndToggledLikeAClick)
{
    AppHarness h;
    ASSERT_TRUE(h.start());
    // Installs only module 4 (mask 16) before the password dialog opens.
    h.app->Document().SetInstalledModules(1u << 4);
    h.app->Document().CommitInstallation();
    h.app->MainFrame()->OnDocumentChanged();

    DialogDriver driver;
    driver.then([&](QDialog* dialog) {
        auto* d = qobject_cast<PasswordChangeDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        expectNamedAndUnique(d, "password");
        // Column 1 is the OEM column, and each of its controls carries the column's name before
        // its own.
        const auto& oem = d->column(1);
        EXPECT_EQ(oem.actual->accessibleName(), "Password - OEM: Actual");
        EXPECT_EQ(oem.tick->accessibleName(), "Password - OEM: New");
        EXPECT_EQ(oem.newText->accessibleName(), "Password - OEM: New Password");
        EXPECT_EQ(oem.confirm->accessibleName(), "Password - OEM: Confirm");
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(oem.tick);
        ASSERT_NE(box, nullptr);
        // The second queued handler answers the password entry that this toggle asks for. Once the
        // entry is accepted, the tick must be set and the new-password edit enabled.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(oem.tick->isChecked());
        EXPECT_TRUE(oem.newText->isEnabled());
        // Rejecting the change dialog keeps the level gained through the entry, so AccessLevel is
        // 2 at the end.
        d->reject();
    });
    driver.then([](QDialog* dialog) {
        auto* entry = qobject_cast<PasswordEntryDialog*>(dialog);
        ASSERT_NE(entry, nullptr);
        entry->edit()->setText("Q-GS7-");
        entry->accept();
    });
    h.app->MainFrame()->action(cmd::Password)->trigger();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(h.app->Document().AccessLevel, 2);
}

} // namespace
