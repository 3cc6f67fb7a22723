/*
 * Drives the Modules Installed dialog through the main window's command. In a new configuration
 * the user can tick boxes and search the demo interface without a password, and OK commits the
 * found mask to the document and to each module's copy. With an existing installation and no
 * interface, the search button is disabled and ticking a new module asks for a password until the
 * access level is raised. Cancel then leaves both the installation and its edited copy as they
 * were.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/access/RVPasswordManager.h"
#include "core/model/RV6200_Document.h"
#include "gui/dialogs/CModulesInstalledDlg.h"
#include "gui/dialogs/PasswordEntryDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;

namespace {

constexpr int kModuleInstallation = 32785;

// Records a failure if the shown dialog is of another type and returns null, so the caller's
// ASSERT can stop the handler.
CModulesInstalledDlg* installationDialog(QDialog* dialog)
{
    auto* d = qobject_cast<CModulesInstalledDlg*>(dialog);
    EXPECT_NE(d, nullptr);
    return d;
}

TEST(ModulesInstalled, NewConfigurationSearchesWithoutPasswordAndCommitsOnOk)
{
    AppHarness h;
    gui::StartOptions options;
    options.demo = true;
    options.demoModules = "0@0.22,3@0.18";
    ASSERT_TRUE(h.start(options));
    RV6200_MainFrame* f = h.app->MainFrame();
    CRV6200_Document& doc = h.app->Document();
    ASSERT_TRUE(doc.NewConfiguration);

    DialogDriver driver;
    QString paneAfterSearch;
    std::uint16_t found = 0;
    driver.then([&](QDialog* dialog) {
        CModulesInstalledDlg* d = installationDialog(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Configuration  < Modules Installed >");
        EXPECT_FALSE(d->okButton()->isEnabled());
        EXPECT_TRUE(d->searchButton()->isEnabled());
        d->moduleBox(9)->click(); // a new configuration needs no password
        EXPECT_TRUE(d->okButton()->isEnabled());
        // The search is still running when the click returns, so the mask, the pane text and the
        // OK are taken in the searchEnded handler, connected before the search starts.
        QObject::connect(d, &CModulesInstalledDlg::searchEnded, d, [&, d] {
            found = d->installedMask();
            paneAfterSearch = f->paneText(0);
            d->okButton()->click();
        });
        d->searchButton()->click();
        EXPECT_FALSE(d->okButton()->isEnabled());
        EXPECT_FALSE(d->moduleBox(0)->isEnabled());
        EXPECT_EQ(f->paneText(0), "Search the RV6200 for available Modules.");
    });
    f->action(kModuleInstallation)->trigger();

    EXPECT_EQ(found, 0x09); // the search answers for every address: 9 is not there
    EXPECT_EQ(paneAfterSearch, "The RV6200 was searched. - Please confirm with OK!");
    EXPECT_EQ(f->paneText(0), "Ready");
    // 0x09 is bits 0 and 3, the addresses of the two demo modules; OK copies it to the document
    // and to the configuration of module 3.
    EXPECT_EQ(doc.InstalledModules, 0x09);
    EXPECT_EQ(doc.CConfig[3].InstalledModulesCopy, 0x09);
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    EXPECT_TRUE(f->isWindowModified());
    EXPECT_TRUE(f->action(32783)->isEnabled()); // the sheets follow the installation
}

TEST(ModulesInstalled, ChangingAnExistingInstallationNeedsTheRight)
{
    AppHarness h;
    ASSERT_TRUE(h.start()); // no interface: no search
    RV6200_MainFrame* f = h.app->MainFrame();
    CRV6200_Document& doc = h.app->Document();
    // Module 2 (0x04) is installed, committed and saved, and the configuration is no longer new,
    // so changes need the right and the window starts unmodified.
    doc.SetInstalledModules(0x04);
    doc.CommitInstallation();
    doc.NewConfiguration = false;
    doc.ClearSaved();
    const std::string manufacturer = CRVPasswordManager::Unpack(
        doc.CProcess[doc.AccessModule].PasswordCode[1]);

    // Handlers answer dialogs in the order they open: the installation dialog, then the password
    // prompt of the first click on box 6, then the prompt of the second click.
    DialogDriver driver;
    driver.then([&](QDialog* dialog) {
        CModulesInstalledDlg* d = installationDialog(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->searchButton()->isEnabled());
        EXPECT_TRUE(d->moduleBox(2)->isChecked());
        d->moduleBox(6)->click(); // refused: the password request is cancelled
        EXPECT_FALSE(d->moduleBox(6)->isChecked());
        EXPECT_EQ(d->installedMask(), 0x04);
        d->moduleBox(6)->click(); // allowed with the manufacturer's password
        EXPECT_EQ(d->installedMask(), 0x44);
        d->moduleBox(2)->click(); // the level holds now
        d->moduleBox(6)->click();
        EXPECT_FALSE(d->okButton()->isEnabled()); // nothing installed
        d->reject();
    });
    driver.then([](QDialog* dialog) { dialog->reject(); });
    driver.then([&](QDialog* dialog) {
        auto* d = qobject_cast<PasswordEntryDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->firstLine()->text(), "To change this Parameter you must enter a Password.");
        d->edit()->setText(QString::fromStdString(manufacturer));
        d->accept();
    });
    f->action(kModuleInstallation)->trigger();

    // Exactly three shown dialogs prove that the later clicks on boxes 2 and 6 asked for no
    // further password.
    EXPECT_EQ(driver.shown(), 3);
    EXPECT_EQ(doc.InstalledModules, 0x04);
    EXPECT_EQ(doc.EditedInstalledModules, 0x04); // Cancel restored it
    EXPECT_FALSE(f->isWindowModified());
}

} // namespace
