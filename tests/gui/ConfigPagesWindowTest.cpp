/*
 * Drives one change on module 3's analog-outputs page from the main window's command through a
 * saved file to the simulated module. The demo runs modules 0 and 3, and the installation is
 * committed with module 3 current. A DialogDriver answers each modal dialog in the order it
 * appears: the property sheet, the password prompt raised by the first keystroke, and then module
 * selection and the password again for the write. After the sheet closes, the test checks the
 * document record, saves and rereads the file, and inspects the simulator's stored configuration
 * after the write.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"
#include "Typing.h"

#include "core/access/RVPasswordManager.h"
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

// Action ids the frame looks up for Save and for writing to the modules.
constexpr int kSave = 57603;
constexpr int kWrite = 32774;

// Fills the password dialog and presses its control named ctl1; the assert returns early when the
// dialog shown is of another type.
void enterPassword(QDialog* dialog, const std::string& text)
{
    auto* d = qobject_cast<PasswordEntryDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    d->edit()->setText(QString::fromStdString(text));
    d->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
}

// A change on a configuration page, through the window, to the file and to the module.
TEST(ConfigPagesInTheWindow, AnalogOutputsOfModule3ReachTheRecordTheFileAndTheModule)
{
    test::AppHarness h;
    gui::StartOptions options;
    options.demo = true;
    options.demoModules = "0@0.22,3@0.22";
    ASSERT_TRUE(h.start(options));
    RV6200_MainFrame* frame = h.app->MainFrame();
    CRV6200_Document& doc = h.app->Document();
    // Holding the simulated modules still keeps what is read back equal to what was written.
    for (int m : {0, 3})
        h.app->simulator()->module(m)->edit([](rvsim::ModuleData& d) { d.live.moving = false; });
    test::TempDir dir;
    const QString path = QString::fromStdString(dir.file("plant.rvc").string());
    frame->files().setFileChooser([&](bool, const QString&) { return path; });

    // 0x09 sets bits 0 and 3, the two demo modules; with module 3 current the sheet opens on its
    // page, as the step checks.
    doc.SetInstalledModules(0x09);
    doc.CommitInstallation();
    doc.CurrentModule = 3;
    doc.SetInstalledModules(0x09);
    doc.NewConfiguration = false;
    // With no password level, the first edit on the page must ask for a password.
    doc.AccessLevel = kNoPasswordLevel;
    frame->OnDocumentChanged();
    const CConfig module0 = doc.CConfig[0];
    // Module 3's manufacturer password is unpacked here and typed whenever a prompt appears.
    const std::string manufacturer = CRVPasswordManager::Unpack(doc.CProcess[3].PasswordCode[1]);

    DialogDriver driver;
    driver.then([&](QDialog* dialog) {
        auto* sheet = qobject_cast<CRV62PropertySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetActivePageModule(), 3);
        auto* page = qobject_cast<TablePage*>(sheet->page(3));
        auto* time1 = qobject_cast<QLineEdit*>(page->control(1204));
        EXPECT_EQ(time1->accessibleName(), "Analog Output 1 Time Constant");
        // Queued from inside the sheet's step when the queue is empty, so it answers the password
        // prompt that the next retype opens.
        driver.then([&](QDialog* prompt) { enterPassword(prompt, manufacturer); });
        rv::test::retype(time1, QStringLiteral("2.5"));
        EXPECT_TRUE(driver.finished()) << "the first keystroke asks for the password";
        EXPECT_EQ(time1->text(), "2.5");

        auto* time2 = qobject_cast<QLineEdit*>(page->control(1205));
        const QString before = time2->text();
        // The field takes one digit before the point, so the second keystroke is refused with one
        // message box naming that limit and "1" is left; the old text is then restored.
        rv::test::retype(time2, QStringLiteral("10"));
        EXPECT_EQ(time2->text(), "1");
        ASSERT_EQ(h.prompter.boxCount(), 1u);
        EXPECT_EQ(h.prompter.boxes()[0].text,
                  FormatString(entry_text::MaxDigitsBeforePoint, {"1"}));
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
    // Bits 4 and 5 of the converter settings hold output 2's mode; choosing "Voltage 10V" makes
    // them 2.
    EXPECT_EQ((doc.CConfig[3].ConverterSettings >> 4) & 3, 2);
    EXPECT_TRUE(doc.CConfig[0] == module0);
    // Only module 3's bit (1 << 3 = 8) is marked changed in the configuration group.
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << 3);

    // Saved: the file, read into a document of its own, holds the change for module 3 only.
    frame->action(kSave)->trigger();
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(h.prompter.boxCount(), 1u) << "no box beyond the refused keystroke";
    CRV6200_Document reread;
    // Opening into a separate document shows the values come from the file, not from the running
    // document.
    ASSERT_TRUE(ConfigurationFile::Open(reread, path.toStdString(), h.prompter));
    EXPECT_EQ(reread.CConfig[3].AnalogTimeConstant[0], 2.5);
    EXPECT_EQ((reread.CConfig[3].ConverterSettings >> 4) & 3, 2);
    EXPECT_EQ(reread.CConfig[0].AnalogTimeConstant, module0.AnalogTimeConstant);
    EXPECT_EQ(reread.CConfig[0].ConverterSettings, module0.ConverterSettings);

    // Written to the modules.
    driver.then([](QDialog* dialog) {
        auto* d = qobject_cast<CSelectModulesDlg*>(dialog);
        ASSERT_NE(d, nullptr);
        d->configurationBox()->setChecked(true);
        d->okButton()->click();
    });
    // Runs after the module-selection step queued above, which checks the configuration box, so
    // the password prompt is answered second.
    driver.then([&](QDialog* dialog) { enterPassword(dialog, manufacturer); });
    ASSERT_TRUE(frame->action(kWrite)->isEnabled());
    frame->action(kWrite)->trigger();
    // The write runs as a transfer, and the loop is served until it ends before the simulator is
    // inspected.
    ASSERT_TRUE(rv::test::PumpUntil([&] { return !frame->isTransferActive(); }));
    EXPECT_TRUE(driver.finished());
    const auto& stored = h.app->simulator()->module(3)->stored().config;
    // The module holds the time constant scaled by ten: 2.5 in the document arrives as 25.
    EXPECT_EQ(stored.analogTimeConstant[0], 25);
    EXPECT_EQ((stored.converterSettings >> 4) & 3, 2);
}

} // namespace
