/*
 * Tests the password change dialog on its own and through the main window. The fixture installs
 * modules 2 and 9 and builds the access check from scripted password answers, so ticking a
 * column's New box either passes on the current access level or asks for a password. Accepting
 * checks that each ticked column's two entries match and fit the column. PasswordChange::Store
 * then writes the new codes into the installed modules and the password manager.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/access/AccessCheck.h"
#include "core/access/RVPasswordManager.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/PasswordPrompt.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/PasswordChangeDialog.h"
#include "gui/dialogs/PasswordEditCheck.h"
#include "gui/dialogs/PasswordEntryDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "support/ScriptedPasswords.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <deque>

using namespace rv;
using namespace rv::gui;

namespace {

// The order matches the dialog's column index and the shown array below.
enum Column { Manufacturer, Oem, Customer };

struct PasswordDialog : ::testing::Test {
    PasswordDialog()
    {
        test::EnsureQtApp();
        doc.InstalledModules = (1u << 2) | (1u << 9);
        doc.EditedInstalledModules = doc.InstalledModules;
    }

    CRV6200_Document doc;
    test::ScriptedPrompter prompter;
    test::ScriptedPasswords passwords;
    // Declared after the document and both scripted sources, so those exist when the check is
    // built from them.
    CAccessCheck access{doc, prompter, passwords};
};

TEST_F(PasswordDialog, OpensOnTheManagersPasswordsWithNothingToType)
{
    PasswordChangeDialog d(nullptr, doc, access, prompter);
    EXPECT_EQ(doc.AccessModule, 9);
    EXPECT_EQ(d.windowTitle(), "Process  < Password >");
    const char* shown[] = {"N0MKGJ", "Q-GS7-", "C2KI"};
    for (int i : {Manufacturer, Oem, Customer}) {
        const auto& c = d.column(i);
        EXPECT_EQ(c.actual->text().toStdString(), shown[i]);
        EXPECT_EQ(c.actual->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(c.actual->isReadOnly());
        EXPECT_FALSE(c.newText->isEnabled());
        EXPECT_FALSE(c.confirm->isEnabled());
    }
}

TEST_F(PasswordDialog, TickingNewNeedsTheColumnsLevel)
{
    // In these cases a lower level number carries more rights: the OEM password sets 2, the
    // Customer password sets 3, and level 1 ticks the Customer column with no prompt. Each prompt
    // takes the next scripted answer, and an empty list acts as a cancelled prompt.
    struct Case {
        const char* what;
        std::uint8_t level;
        Column column;
        std::deque<std::optional<std::string>> answers;
        bool ticked;
        int asked;
        std::uint8_t levelAfter;
    };
    const Case cases[] = {
        {"cancelled prompt leaves it unticked", 5, Oem, {}, false, 1, 5},
        {"the OEM password admits the OEM column", 5, Oem, {"q-gs7-"}, true, 1, 2},
        {"wrong, then right", 5, Customer, {"WRONG", "C2KI"}, true, 2, 3},
        {"OEM is not enough for the Manufacturer", 2, Manufacturer, {}, false, 1, 2},
        {"a higher level asks nothing", 1, Customer, {}, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset on each pass, since a passing case raises the level of the shared document.
        doc.AccessLevel = c.level;
        passwords.answers = c.answers;
        passwords.lines.clear();
        PasswordChangeDialog d(nullptr, doc, access, prompter);
        d.column(c.column).tick->setChecked(true);
        EXPECT_EQ(d.column(c.column).tick->isChecked(), c.ticked);
        EXPECT_EQ(d.column(c.column).newText->isEnabled(), c.ticked);
        EXPECT_EQ(d.column(c.column).confirm->isEnabled(), c.ticked);
        EXPECT_EQ(passwords.asked(), c.asked);
        EXPECT_EQ(doc.AccessLevel, c.levelAfter);
    }
}

TEST_F(PasswordDialog, DifferingEntriesKeepItOpenWithoutABox)
{
    // Oem and Customer are ticked. The OEM entries differ only in case and pass, while the
    // Customer pair differs in its last letter, so OK is refused without a message box.
    doc.AccessLevel = 0;
    PasswordChangeDialog d(nullptr, doc, access, prompter);
    for (Column i : {Oem, Customer})
        d.column(i).tick->setChecked(true);
    d.column(Oem).newText->setText("oem1");
    d.column(Oem).confirm->setText("OEM1"); // letters are the same in either case
    d.column(Customer).newText->setText("abc");
    d.column(Customer).confirm->setText("abd");
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.boxCount(), 0u);

    d.column(Customer).confirm->setText("ABC");
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.column(Oem).actual->text(), "oem1");

    // Store fills both installed modules, 2 and 9. The unticked Manufacturer column keeps the
    // standard code, the OEM code is packed from the confirmed entry, and the Customer code also
    // reaches the password manager.
    PasswordChange::Store(doc, d.actual(), d.columns());
    for (std::uint8_t m : {2, 9}) {
        EXPECT_EQ(doc.CProcess[m].PasswordCode[1], CRVPasswordManager::kStandardCodes[1]);
        EXPECT_EQ(doc.CProcess[m].PasswordCode[2], CRVPasswordManager::Pack("OEM1"));
        EXPECT_EQ(doc.CProcess[m].PasswordCode[3], 1683u);
    }
    EXPECT_EQ(doc.PasswordManager.Code[3], 1683u);
}

TEST_F(PasswordDialog, LeavingANewEntryChecksItAsAPasswordOfItsColumn)
{
    doc.AccessLevel = 0;
    PasswordChangeDialog d(nullptr, doc, access, prompter);
    d.column(Customer).tick->setChecked(true);
    d.column(Customer).newText->setText("ABCDEFG");
    // Seven characters are too many for the Customer column: the check shows one box, returns
    // false and cuts the entry to six.
    EXPECT_FALSE(d.column(Customer).newCheck->check());
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].caption, "Input error  < Password - Customer >");
    EXPECT_EQ(prompter.boxes()[0].text, "Too many characters entered!");
    EXPECT_EQ(d.column(Customer).newText->text(), "ABCDEF");
    // OK right after the refusal does not close: its box was the answer.
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
}

// Through the window: the command opens the dialog, a Customer may change only his own
// password, and the new one reaches every installed module and marks them for writing.
TEST(PasswordCommand, TheCustomerChangesHisPasswordInEveryModule)
{
    test::AppHarness h;
    ASSERT_TRUE(h.start());
    CRV6200_Document& doc = h.app->Document();
    QAction* command = h.app->MainFrame()->action(cmd::Password);
    EXPECT_FALSE(command->isEnabled()); // nothing installed yet
    doc.SetInstalledModules((1u << 0) | (1u << 3));
    doc.CommitInstallation();
    h.app->MainFrame()->OnDocumentChanged();
    ASSERT_TRUE(command->isEnabled());

    test::DialogDriver driver;
    // At the default level, ticking Customer opens a password entry, which the second handler
    // answers with the Customer password shown in the first test; the tick holds once it returns.
    driver.then([&](QDialog* dialog) {
        auto* d = qobject_cast<PasswordChangeDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        d->column(Customer).tick->setChecked(true); // asks for a password: the next step
        EXPECT_TRUE(d->column(Customer).tick->isChecked());
        d->column(Customer).newText->setText("PUMP");
        d->column(Customer).confirm->setText("PUMP");
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    driver.then([](QDialog* dialog) {
        auto* entry = qobject_cast<PasswordEntryDialog*>(dialog);
        ASSERT_NE(entry, nullptr);
        entry->edit()->setText("C2KI");
        entry->accept();
    });
    command->trigger();
    ASSERT_TRUE(driver.finished());

    const std::uint32_t code = CRVPasswordManager::Pack("PUMP");
    for (std::uint8_t m : {0, 3})
        EXPECT_EQ(doc.CProcess[m].PasswordCode[3], code) << int(m);
    // Module 5 is not installed and keeps the standard code, and only modules 0 and 3 are marked
    // as changed in the process group.
    EXPECT_EQ(doc.CProcess[5].PasswordCode[3], CRVPasswordManager::kStandardCodes[3]);
    EXPECT_EQ(doc.PasswordManager.Code[3], code);
    EXPECT_EQ(doc.ChangedSinceWritten[kProcessGroup], (1u << 0) | (1u << 3));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(h.app->MainFrame()->action(cmd::FileSave)->isEnabled());
}

} // namespace
