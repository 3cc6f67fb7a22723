/*
 * Tests comparing the open configuration with the simulated modules or with another configuration
 * file, and taking chosen differences into it. The Compare fixture starts on a simulator with
 * modules 0 and 3 and reads their parameters once. It then clears the saved and written marks, so
 * any difference or mark seen later comes from the test's own edits. Each test queues dialog
 * handlers and triggers a main-frame command. It then checks the comparison rows, the table, what
 * Take copied and which change marks were set. A last test checks the CommandState rules that
 * enable the two compare commands.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/link/CommLink.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "gui/commands/CompareCommands.h"
#include "gui/commands/CommandEnabling.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/CSelectModulesDlg.h"
#include "gui/dialogs/ParameterCompareDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"
#include "support/TempDir.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;
using rv::test::DialogDriver;
using rv::test::PumpUntil;

namespace {

// Flattens the rows into "module key" strings, such as "3 NominalSpeed[1]", kept in the dialog's
// row order.
std::vector<std::string> keysOf(const ParameterCompareDialog& d)
{
    std::vector<std::string> out;
    for (const auto& r : d.rows())
        out.push_back(std::to_string(r.Module) + " " + r.Key());
    return out;
}

// When another dialog came instead, or none, logs its title or "nothing" and returns null, so
// callers can ASSERT on the result.
ParameterCompareDialog* compareDialog(QDialog* dialog)
{
    auto* d = qobject_cast<ParameterCompareDialog*>(dialog);
    EXPECT_NE(d, nullptr) << "expected the comparison, got "
                          << (dialog ? dialog->windowTitle().toStdString() : "nothing");
    return d;
}

// The program on a simulated installation of modules 0 and 3 behind COM1, read once so that
// the open configuration holds what the modules hold.
class Compare : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.startOnSimulatedModules("0@0.22,3@0.18"));
        frame = h.app->MainFrame();
        // 0x09 sets bits 0 and 3, which are the two simulated modules.
        doc().SetInstalledModules(0x09);
        doc().CommitInstallation();
        doc().NewConfiguration = false;
        frame->OnDocumentChanged();

        DialogDriver driver;
        driver.then([](QDialog* d) { qobject_cast<CSelectModulesDlg*>(d)->okButton()->click(); });
        // The read first shows the module selection, which the handler queued above accepts. The
        // transfer then runs until isTransferActive turns false.
        run(32773); // Read Parameters
        ASSERT_TRUE(PumpUntil([this] { return !frame->isTransferActive(); }));
        // Clearing both change marks after the read means later mark checks count only the test's
        // own takes.
        doc().ClearSaved();
        doc().ClearWritten();
        frame->OnDocumentChanged();
        h.prompter.clear();
    }

    rvsim::Simulator* sim() { return h.app->simulator(); }
    CRV6200_Document& doc() { return h.app->Document(); }

    void run(int command)
    {
        QAction* act = frame->action(command);
        // A disabled action fails the test instead of being triggered silently.
        ASSERT_TRUE(act->isEnabled()) << command;
        act->trigger();
    }

    AppHarness h;
    RV6200_MainFrame* frame = nullptr;
};

TEST_F(Compare, WithTheModulesShowsExactlyTheDifferingFieldsAndTakesThem)
{
    // Makes three module-side edits: a process name on module 0, and one process value and one
    // config value on module 3.
    sim()->module(0)->edit([](rvsim::ModuleData& d) { d.process.processName = "Line0"; });
    sim()->module(3)->edit([](rvsim::ModuleData& d) {
        d.process.nominalSpeed[1] = 1500.25;
        d.config.relayControl[2] = 5;
    });
    const std::string nameBefore = doc().CProcess[0].ProcessName;

    DialogDriver driver;
    driver.then([](QDialog* d) { qobject_cast<CSelectModulesDlg*>(d)->okButton()->click(); });
    bool shown = false;
    driver.then([&](QDialog* dialog) {
        ParameterCompareDialog* d = compareDialog(dialog);
        ASSERT_NE(d, nullptr);
        shown = true;
        // Rows come in module order, and within module 3 the config field comes before the process
        // field.
        EXPECT_EQ(keysOf(*d), (std::vector<std::string>{"0 ProcessName", "3 RelayControl[2]",
                                                        "3 NominalSpeed[1]"}));
        QTableWidget* table = d->table();
        ASSERT_EQ(table->rowCount(), 3);
        // Column 2 holds the field's label, column 3 the file value and column 4 the module value.
        EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "File");
        EXPECT_EQ(table->horizontalHeaderItem(4)->text(), "RV6200");
        EXPECT_EQ(table->item(2, 2)->text(), "Nominal speed 2");
        // The table shows one decimal, but the take below must copy the full 1500.25.
        EXPECT_EQ(table->item(2, 4)->text(), "1500.3");
        EXPECT_EQ(table->item(0, 4)->text(), "Line0");
        // The read went into a set of its own.
        EXPECT_EQ(doc().CProcess[0].ProcessName, nameBefore);
        EXPECT_FALSE(doc().IsModified());

        EXPECT_EQ(d->takeButton()->text(), "Take from RV6200");
        EXPECT_FALSE(d->takeButton()->isEnabled()) << "nothing selected yet";
        table->selectAll();
        ASSERT_TRUE(d->takeButton()->isEnabled());
        d->takeButton()->click();
        // Taking the selected rows removes them from the table.
        EXPECT_EQ(table->rowCount(), 0);
        d->closeButton()->click();
    });
    run(cmd::CompareWithDevice);
    ASSERT_TRUE(PumpUntil([&] { return driver.finished() && !frame->isTransferActive(); }));
    ASSERT_TRUE(shown);

    EXPECT_EQ(doc().CProcess[0].ProcessName, "Line0");
    EXPECT_EQ(doc().CProcess[3].NominalSpeed[1], 1500.25);
    EXPECT_EQ(doc().CConfig[3].RelayControl[2], 5);
    // The takes mark the process group for both modules (0x09) and the config group for module 3
    // only (0x08).
    EXPECT_EQ(doc().ChangedSinceWritten[kProcessGroup].load(), 0x09);
    EXPECT_EQ(doc().ChangedSinceWritten[kConfigGroup].load(), 0x08);
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(h.app->Link().Document(), &doc()) << "the link is back on the open configuration";

    // Nothing else changed: the modules and the open configuration now agree.
    driver.then([](QDialog* d) { qobject_cast<CSelectModulesDlg*>(d)->okButton()->click(); });
    driver.then([&](QDialog* dialog) {
        ParameterCompareDialog* d = compareDialog(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->rows().empty());
        d->closeButton()->click();
    });
    // A second compare against the same modules must now find no rows.
    run(cmd::CompareWithDevice);
    ASSERT_TRUE(PumpUntil([&] { return driver.finished() && !frame->isTransferActive(); }));
}

TEST_F(Compare, WithAFileTakesOnlyTheSelectedRows)
{
    rv::test::TempDir dir;
    // The file starts as a save of the open document. A second document opened from it then gets
    // two changes and is saved over it.
    const auto path = dir.file("other.rvc");
    {
        CRV6200_Document other;
        ConfigurationFile::Apply(other, {});
        ASSERT_TRUE(ConfigurationFile::Save(doc(), path, h.prompter));
        ASSERT_TRUE(ConfigurationFile::Open(other, path, h.prompter));
        other.CProcess[0].SetSpeedDeviation(12.5);
        other.CConfig[3].SetBinaryInput(1, 4);
        ASSERT_TRUE(ConfigurationFile::Save(other, path, h.prompter));
    }
    doc().ClearSaved();
    frame->OnDocumentChanged();
    // The chooser returns the path directly, so no file dialog opens.
    h.app->compare().setFileChooser([&] { return QString::fromStdString(path.string()); });

    DialogDriver driver;
    driver.then([&](QDialog* dialog) {
        ParameterCompareDialog* d = compareDialog(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(keysOf(*d),
                  (std::vector<std::string>{"0 SpeedDeviation", "3 BinaryInput[1]"}));
        EXPECT_EQ(d->table()->horizontalHeaderItem(4)->text(), "other.rvc");
        EXPECT_EQ(d->takeButton()->text(), "Take from File");
        // Only row 1, BinaryInput[1] of module 3, is selected and taken. SpeedDeviation stays in
        // the dialog and out of the document.
        d->table()->selectRow(1);
        d->takeButton()->click();
        EXPECT_EQ(keysOf(*d), std::vector<std::string>{"0 SpeedDeviation"});
        d->closeButton()->click();
    });
    run(cmd::CompareWithFile);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(doc().CConfig[3].BinaryInput[1], 4);
    EXPECT_NE(doc().CProcess[0].SpeedDeviation, 12.5);
    // Taking from a file marks only the saved state: the config group for module 3 (0x08) and
    // nothing for the process group.
    EXPECT_EQ(doc().ChangedSinceSaved[kConfigGroup].load(), 0x08);
    EXPECT_EQ(doc().ChangedSinceSaved[kProcessGroup].load(), 0);
}

TEST_F(Compare, DialogWorksFromTheKeyboardAndNamesItsControls)
{
    // A second document built directly, without a command. It matches the open one on modules 0
    // and 3 except for module 3's process name, so exactly one row differs.
    CRV6200_Document other;
    other.InstalledModules = 0x09;
    other.SetInstalledModules(0x09);
    for (int m : {0, 3}) {
        other.CConfig[std::size_t(m)] = doc().CConfig[std::size_t(m)];
        other.CProcess[std::size_t(m)] = doc().CProcess[std::size_t(m)];
    }
    other.CProcess[3].SetProcessName("B");
    int taken = 0;
    // Gives the title, the two value column headers, the take button's text, and the callback that
    // receives the taken rows.
    ParameterCompareDialog::Setup setup{"Parameter comparison", "File", "RV6200",
                                        "Take from RV6200",
                                        [&](const std::vector<ParameterDifference>& r) {
                                            taken += int(r.size());
                                        }};
    ParameterCompareDialog d(frame, CompareParameters(doc(), other, 0x09), setup);
    d.show();
    ASSERT_EQ(d.table()->rowCount(), 1);
    EXPECT_EQ(d.table()->accessibleName(), "Differences");
    EXPECT_EQ(d.takeButton()->accessibleName(), "Take from RV6200");
    EXPECT_EQ(d.closeButton()->accessibleName(), "Close");
    // Tab leaves the table for the take button, then Close.
    auto nextTabStop = [&](QWidget* from) {
        QWidget* w = from->nextInFocusChain();
        while (w != from && (!(w->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(w)))
            w = w->nextInFocusChain();
        return w;
    };
    EXPECT_EQ(nextTabStop(d.table()), d.takeButton());
    EXPECT_EQ(nextTabStop(d.takeButton()), d.closeButton());
    d.table()->selectRow(0);
    ASSERT_TRUE(d.takeButton()->isEnabled());
    // animateClick fires the click after a delay, so the event loop is pumped until the callback
    // has counted the one row.
    d.takeButton()->animateClick();
    ASSERT_TRUE(PumpUntil([&] { return taken == 1; }));
}

TEST(CompareEnabling, NeedAnInstallationAndNoJobTheModulesAlsoTheInterface)
{
    // The default state has no modules installed, so even the file compare is disabled.
    CommandState s;
    EXPECT_FALSE(IsCommandEnabled(cmd::CompareWithFile, s));
    s.installedModules = 0x09;
    EXPECT_TRUE(IsCommandEnabled(cmd::CompareWithFile, s));
    // The device compare also needs a selected interface.
    EXPECT_FALSE(IsCommandEnabled(cmd::CompareWithDevice, s));
    s.interfaceSelected = true;
    EXPECT_TRUE(IsCommandEnabled(cmd::CompareWithDevice, s));
    // Each busy flag is set alone on a copy, through a member pointer, and must disable both
    // commands.
    for (bool CommandState::*busy : {&CommandState::transferActive,
                                     &CommandState::acquisitionRunning}) {
        CommandState b = s;
        b.*busy = true;
        EXPECT_FALSE(IsCommandEnabled(cmd::CompareWithFile, b));
        EXPECT_FALSE(IsCommandEnabled(cmd::CompareWithDevice, b));
    }
}

} // namespace
