/*
 * Drives the main window against simulated modules 0 and 3. It opens parameter sheets through
 * their window actions and checks that each change lands in the document, in a saved and re-read
 * file, and in the simulated module after a write. The SheetsInTheWindow fixture starts the
 * modules, fixes the document state and points the file chooser at a scratch path. saveAndReread
 * and write are later stages that tests run in that order. Dialogs are answered by DialogDriver
 * steps queued before the action that opens them, so the queue order must match the order the
 * dialogs appear, password prompts included.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"
#include "Typing.h"

#include "core/access/RVPasswordManager.h"
#include "core/link/CommLink.h"
#include "core/entry/EntryStrings.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandIds.h"
#include "gui/commands/DocumentFiles.h"
#include "gui/dialogs/CSelectModulesDlg.h"
#include "gui/dialogs/PasswordEntryDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/sheets/CRV62PropertySheet.h"
#include "gui/sheets/TablePage.h"
#include "res/StringTable.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;
using rv::test::DialogDriver;

namespace {

// Action ids for saving and for writing parameters to the modules, looked up through frame->action
// like the named cmd ids.
constexpr int kSave = 57603;
constexpr int kWrite = 32774;

// Fills a password prompt and confirms it through its button named ctl1. ASSERT_NE in a void
// helper returns only from this helper, so a wrong dialog type fails the test without stopping the
// caller.
void enterPassword(QDialog* dialog, const std::string& text)
{
    auto* d = qobject_cast<PasswordEntryDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    d->edit()->setText(QString::fromStdString(text));
    d->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
}

// Modules 0 and 3 from the simulator, module 3 current, the file chooser on a scratch file.
struct SheetsInTheWindow : ::testing::Test {
    // Returns early when the simulated start fails, leaving frame null; every test checks started
    // first for that reason.
    SheetsInTheWindow()
    {
        started = h.startOnSimulatedModules("0@0.22,3@0.22");
        if (!started)
            return;
        frame = h.app->MainFrame();
        // The chooser ignores its arguments and always hands back path, so Save writes to the
        // scratch file without asking.
        frame->files().setFileChooser([this](bool, const QString&) { return path; });

        CRV6200_Document& doc = h.app->Document();
        // 0x09 sets bits 0 and 3, the two simulated modules. The installation is committed before
        // the current module is chosen, and the mask is set again afterwards, in the same order
        // SheetHarness uses.
        doc.SetInstalledModules(0x09);
        doc.CommitInstallation();
        doc.CurrentModule = 3;
        doc.SetInstalledModules(0x09);
        doc.NewConfiguration = false;
        // At kNoPasswordLevel the first edit on a page asks for a password, which the tests answer
        // with the manufacturer or customer code.
        doc.AccessLevel = kNoPasswordLevel;
        frame->OnDocumentChanged();
        // A snapshot of module 0's configuration, for checking that changes to module 3 leave it
        // alone.
        module0 = doc.CConfig[0];
        // The manufacturer password is unpacked from index 1 of module 3's password codes into the
        // text a person would type.
        manufacturer = CRVPasswordManager::Unpack(doc.CProcess[3].PasswordCode[1]);
    }

    CRV6200_Document& doc() { return h.app->Document(); }

    // Save, then read the file into a document of its own.
    void saveAndReread(CRV6200_Document& reread)
    {
        // Saving must clear the window's modified mark. The file is then opened into a separate
        // document, so the checks see only what reached the disk.
        frame->action(kSave)->trigger();
        EXPECT_FALSE(frame->isWindowModified());
        ASSERT_TRUE(ConfigurationFile::Open(reread, path.toStdString(), h.prompter));
    }

    // "Write Parameters..." of the configuration or the process parameters, admitted by the
    // Manufacturer password.
    void write(QCheckBox* (CSelectModulesDlg::*group)() const = &CSelectModulesDlg::configurationBox)
    {
        // Two dialogs follow the Write action: the module selection, where the chosen group's box
        // is ticked, then the password prompt.
        DialogDriver driver;
        driver.then([group](QDialog* dialog) {
            auto* d = qobject_cast<CSelectModulesDlg*>(dialog);
            ASSERT_NE(d, nullptr);
            (d->*group)()->setChecked(true);
            d->okButton()->click();
        });
        driver.then([&](QDialog* dialog) { enterPassword(dialog, manufacturer); });
        ASSERT_TRUE(frame->action(kWrite)->isEnabled());
        frame->action(kWrite)->trigger();
        // The transfer outlives trigger, so events are pumped until it ends; a false result means
        // it never finished.
        ASSERT_TRUE(rv::test::PumpUntil([&] { return !frame->isTransferActive(); }));
        EXPECT_TRUE(driver.finished());
    }

    test::AppHarness h;
    bool started = false;
    RV6200_MainFrame* frame = nullptr;
    test::TempDir dir;
    // Relies on dir being declared above, since members are initialised in declaration order.
    const QString path = QString::fromStdString(dir.file("plant.rvc").string());
    CConfig module0;
    std::string manufacturer;
};

// A change on a configuration page, through the window, to the file and to the module.
TEST_F(SheetsInTheWindow, AnalogOutputsOfModule3ReachTheRecordTheFileAndTheModule)
{
    ASSERT_TRUE(started);
    CRV6200_Document& doc = this->doc();
    DialogDriver driver;
    driver.then([&](QDialog* dialog) {
        auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetActivePageModule(), 3);
        // Page 3 is module 3's page. Controls are fetched by id, and their accessible names
        // confirm the right field was found.
        auto* page = qobject_cast<TablePage*>(sheet->page(3));
        auto* time1 = qobject_cast<QLineEdit*>(page->control(1204));
        EXPECT_EQ(time1->accessibleName(), "Analog Output 1 Time Constant");
        // Queued inside the sheet's step, so the password prompt opened by the first keystroke is
        // answered while the sheet is still up.
        driver.then([&](QDialog* prompt) { enterPassword(prompt, manufacturer); });
        rv::test::retype(time1, QStringLiteral("2.5"));
        EXPECT_TRUE(driver.finished()) << "the first keystroke asks for the password";
        EXPECT_EQ(time1->text(), "2.5");

        auto* time2 = qobject_cast<QLineEdit*>(page->control(1205));
        const QString before = time2->text();
        // Typing 10 is refused at its second digit. The field keeps 1, and one box reports a
        // maximum of 1 digit before the point.
        rv::test::retype(time2, QStringLiteral("10"));
        EXPECT_EQ(time2->text(), "1");
        ASSERT_EQ(h.prompter.boxCount(), 1u);
        EXPECT_EQ(h.prompter.boxes()[0].text,
                  FormatString(entry_text::MaxDigitsBeforePoint, {"1"}));
        // Restores the old text, so only the time constant and the output selection remain as
        // changes.
        rv::test::retype(time2, before);

        auto* output2 = qobject_cast<QComboBox*>(page->control(1208));
        EXPECT_EQ(output2->accessibleName(), "Analog Output 2 Output");
        output2->setCurrentIndex(output2->findText(QStringLiteral("Voltage 10V")));
        sheet->okButton()->click();
    });
    ASSERT_TRUE(frame->action(cmd::ConfigAnalogOutputs)->isEnabled());
    frame->action(cmd::ConfigAnalogOutputs)->trigger();
    ASSERT_TRUE(driver.finished());

    EXPECT_EQ(doc.CConfig[3].AnalogTimeConstant[0], 2.5);
    // Bits 4 and 5 of ConverterSettings hold output 2's setting; Voltage 10V shows there as 2.
    EXPECT_EQ((doc.CConfig[3].ConverterSettings >> 4) & 3, 2);
    EXPECT_TRUE(doc.CConfig[0] == module0);
    // The changed mask has one bit per module: 1u << 3 is 8, module 3 alone.
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << 3);

    // Saved: the file holds the change for module 3 only.
    CRV6200_Document reread;
    saveAndReread(reread);
    // The count stays at the box from the refused keystroke, so saving raised no prompt of its
    // own.
    EXPECT_EQ(h.prompter.boxCount(), 1u) << "no box beyond the refused keystroke";
    EXPECT_EQ(reread.CConfig[3].AnalogTimeConstant[0], 2.5);
    EXPECT_EQ((reread.CConfig[3].ConverterSettings >> 4) & 3, 2);
    EXPECT_EQ(reread.CConfig[0].AnalogTimeConstant, module0.AnalogTimeConstant);
    EXPECT_EQ(reread.CConfig[0].ConverterSettings, module0.ConverterSettings);

    write();
    const auto& stored = h.app->simulator()->module(3)->stored().config;
    // The module holds the time constant as an integer ten times the document value: 2.5 arrives
    // as 25.
    EXPECT_EQ(stored.analogTimeConstant[0], 25);
    EXPECT_EQ((stored.converterSettings >> 4) & 3, 2);
}

// The next item a person could pick, or a tick more or less: a change of the first control
// the page offers.
bool changeFirstControl(QWidget* page)
{
    // Combo boxes come first. From the current index it steps forward with wraparound to the first
    // enabled item: with 3 items at index 2, it tries 0, then 1. A combo with a single item is
    // never changed.
    for (auto* combo : page->findChildren<QComboBox*>()) {
        if (!combo->isVisible() || !combo->isEnabled())
            continue;
        const auto* model = combo->model();
        for (int step = 1; step < combo->count(); ++step) {
            const int item = (combo->currentIndex() + step) % combo->count();
            if (model->flags(model->index(item, 0)) & Qt::ItemIsEnabled) {
                combo->setCurrentIndex(item);
                return true;
            }
        }
    }
    // Only when no combo could change is the first visible, enabled check box toggled. false means
    // the page offered nothing to change.
    for (auto* box : page->findChildren<QCheckBox*>()) {
        if (box->isVisible() && box->isEnabled()) {
            box->click();
            return true;
        }
    }
    return false;
}

// Every configuration page: a change of module 3 reaches its record, the file and the module.
TEST_F(SheetsInTheWindow, AChangeOnEveryPageReachesTheRecordTheFileAndTheModule)
{
    ASSERT_TRUE(started);
    for (int command : {cmd::ConfigSystemSettings, cmd::ConfigSystemDefinitions,
                        cmd::ConfigAnalogOutputs, cmd::ConfigLimitControl,
                        cmd::ConfigLimitTimeControl, cmd::ConfigRelayControl,
                        cmd::ConfigBinaryInputs, cmd::ConfigSwitches,
                        cmd::ConfigRotationDirection}) {
        SCOPED_TRACE(command);
        doc().AccessLevel = 0; // every right: the rights have tests of their own
        const CConfig before = doc().CConfig[3];
        DialogDriver driver;
        driver.then([&](QDialog* dialog) {
            auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            ASSERT_EQ(sheet->GetActivePageModule(), 3);
            EXPECT_TRUE(changeFirstControl(sheet->page(3)));
            sheet->okButton()->click();
        });
        ASSERT_TRUE(frame->action(command)->isEnabled());
        frame->action(command)->trigger();
        ASSERT_TRUE(driver.finished());
        // Each sheet must change module 3's record and leave module 0's as it was.
        EXPECT_FALSE(doc().CConfig[3] == before);
        EXPECT_TRUE(doc().CConfig[0] == module0);
    }
    // All nine sheets together still mark module 3 alone.
    EXPECT_EQ(doc().ChangedSinceSaved[kConfigGroup], 1u << 3);

    CRV6200_Document reread;
    saveAndReread(reread);
    EXPECT_TRUE(reread.CConfig[3] == doc().CConfig[3]);
    // Module 0 is compared in the form the file holds it, which differs from the snapshot only in
    // the installation copy.
    CConfig unchanged = module0;
    unchanged.InstalledModulesCopy = doc().InstalledModules; // every module carries it in files
    EXPECT_TRUE(reread.CConfig[0] == unchanged);

    write();
    const CConfig written = doc().CConfig[3];
    // Resetting to standard values before the read makes the comparison prove the values came back
    // from the module, not from memory.
    doc().CConfig[3].SetStandardValues();
    ASSERT_EQ(h.app->Link().ReadConfiguration(3), 1);
    EXPECT_TRUE(doc().CConfig[3] == written);
}

// OK on Limit Control runs the pulse rule and warns; Cancel and the other sheets do neither.
TEST_F(SheetsInTheWindow, OkOnLimitControlMarksAndWarnsOfTooFewPulses)
{
    ASSERT_TRUE(started);
    CRV6200_Document& doc = this->doc();
    doc.AccessLevel = 0;
    // Limit 2 of module 3 is set up to break the pulse rule once it becomes a speed monitor: 4
    // pulses against the 5 the upper limit needs.
    doc.CProcess[3].MachineFactor[0] = 1.0;
    doc.CProcess[3].LimitUpper[1] = 10000.0; // as a speed monitor: at least 5 pulses
    doc.CProcess[3].LimitPulses[1] = 4;
    doc.CConfig[3].LimitControlMode[1] = 2;   // a comparator for now
    doc.LimitRangeError = 0;

    // Limit 2 of module 3 made a speed monitor, then OK or Cancel.
    auto run = [&](int command, bool ok) {
        DialogDriver driver;
        driver.then([&](QDialog* dialog) {
            auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            if (command == cmd::ConfigLimitControl) {
                auto* page = qobject_cast<TablePage*>(sheet->page(3));
                // Index 1 of this combo turns limit 2 into a speed monitor; mode 1 in the record
                // afterwards confirms it.
                qobject_cast<QComboBox*>(page->control(1313))->setCurrentIndex(1);
            }
            (ok ? sheet->okButton() : sheet->cancelButton())->click();
        });
        frame->action(command)->trigger();
        EXPECT_TRUE(driver.finished());
    };

    // Cancel comes first: no mark and no box, so whatever appears after OK can only come from OK.
    run(cmd::ConfigLimitControl, false);
    EXPECT_EQ(doc.LimitRangeError, 0u);
    EXPECT_EQ(h.prompter.boxCount(), 0u);

    run(cmd::ConfigLimitControl, true);
    EXPECT_EQ(doc.CConfig[3].LimitControlMode[1], 1);
    // LimitRangeError has one bit per module; bit 3 is module 3.
    EXPECT_EQ(doc.LimitRangeError, 1u << 3);
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].caption, "Consistency check Process Parameters");
    EXPECT_NE(h.prompter.boxes()[0].text.find("(because of changed parameters) "),
              std::string::npos);

    // Switches does not feed the rule, so OK there adds no box.
    run(cmd::ConfigSwitches, true);
    EXPECT_EQ(h.prompter.boxCount(), 1u) << "only the sheets that feed the rule warn";
}

// The process name of module 3, admitted by the Customer password, to the file and the module.
TEST_F(SheetsInTheWindow, AProcessNameReachesTheFileAndTheModule)
{
    ASSERT_TRUE(started);
    // The customer password is unpacked from index 3 of module 3's password codes.
    const std::string customer = CRVPasswordManager::Unpack(doc().CProcess[3].PasswordCode[3]);
    const std::string name0 = doc().CProcess[0].ProcessName;
    DialogDriver driver;
    driver.then([&](QDialog* dialog) {
        auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        auto* name = qobject_cast<QLineEdit*>(qobject_cast<TablePage*>(sheet->page(3))->control(2207));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->accessibleName(), "Process Name");
        driver.then([&](QDialog* prompt) { enterPassword(prompt, customer); });
        rv::test::retype(name, QStringLiteral("PUMP7"));
        EXPECT_TRUE(driver.finished()) << "the first keystroke asks for the password";
        sheet->okButton()->click();
    });
    frame->action(cmd::ProcessSystemSettings)->trigger();
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(doc().CProcess[3].ProcessName, "PUMP7");

    CRV6200_Document reread;
    saveAndReread(reread);
    EXPECT_EQ(reread.CProcess[3].ProcessName, "PUMP7");
    EXPECT_EQ(reread.CProcess[0].ProcessName, name0);

    // This time the process group is ticked in the module selection; module 0's stored name must
    // stay untouched.
    write(&CSelectModulesDlg::processBox);
    EXPECT_EQ(h.app->simulator()->module(3)->stored().process.processName, "PUMP7");
    EXPECT_EQ(h.app->simulator()->module(0)->stored().process.processName, name0);
}

} // namespace
