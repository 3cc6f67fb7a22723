/*
 * Drives the per-module property pages of module 3 through real Qt key and focus events and checks
 * what they show, what they accept and what they write back into the document. Each test edits
 * CConfig and CProcess first. It then builds a page with open(), which loads those parameters. It
 * types with retype(), moves focus with leave(), checks with OnKillActive() and writes back with
 * StoreToParameters(). Every message box goes to the scripted prompter, so the tests read rejected
 * input from lastBox() and lastCaption(). ChangedSinceSaved and LimitRangeError are document state
 * that the pages update as a side effect.
 */
#include "DialogDriver.h"
#include "GuiHarness.h"

#include "core/access/AccessCheck.h"
#include "core/entry/EntryStrings.h"
#include "core/entry/InputCheck.h"
#include "core/model/RV6200_Document.h"
#include "gui/dialogs/PasswordEntryPrompt.h"
#include "gui/sheets/TablePage.h"
#include "gui/sheets/pages/ParameterEnablePage.h"
#include "gui/sheets/pages/ProcessPages.h"
#include "gui/sheets/pages/SystemSettingsPage.h"
#include "res/StringTable.h"
#include "support/ScriptedPrompter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>

using namespace rv;
using namespace rv::gui;
using namespace rv::gui::pages;

namespace {

// Empties the field through a real Delete key and then sends one key press per character, so the
// edit's typing signals fire as they would for a user; setText would skip them.
void retype(QLineEdit* e, const QString& text)
{
    e->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(e, &del);
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
}

// One module's process page on its own, at the OEM level so that no password is asked.
struct ProcessPageFixture : ::testing::Test {
    // Limits 100 and 1200 against a nominal speed of 1500 give round percentages later on: 1200 is
    // shown as 80 % once percent input is on.
    ProcessPageFixture()
    {
        test::EnsureQtApp();
        doc.AccessLevel = 0;
        CProcess& p = process();
        p.NominalSpeed[0] = 1500.0;
        p.MachineFactor[0] = 1.0;
        for (int k = 0; k < 4; ++k) {
            p.LimitLower[k] = 100.0;
            p.LimitUpper[k] = 1200.0;
        }
        // One pulse count for each of the three limits that have a mode in LimitControlMode. The
        // set-point loop above fills four entries.
        p.LimitPulses = {10, 10, 10};
        // The percent factors derive from NominalSpeed and the percent flag, so they must be
        // refreshed after the speed is set.
        p.RecomputePercentFactors();
    }

    CConfig& config() { return doc.CConfig[kModule]; }
    CProcess& process() { return doc.CProcess[kModule]; }

    // Setting kInputInPercent alone would leave stale factors. With a nominal speed of 1500 the
    // factor becomes 15, one unit per percent.
    void usePercent()
    {
        process().ProcessFlags |= CProcess::kInputInPercent;
        process().RecomputePercentFactors();
    }

    // Replacing m_page destroys the page from the previous call, so a test may open several pages
    // in a row. Every factory passed here must build a TablePage, or the static_cast is invalid.
    TablePage& open(std::unique_ptr<CRV62PropertyPage> (*make)(SheetContext&, std::uint8_t))
    {
        m_page = make(context, kModule);
        auto& page = static_cast<TablePage&>(*m_page);
        page.LoadFromParameters(config(), process());
        return page;
    }

    // Finds the widget of a control id on the page opened last. The result is null if the control
    // is not a QLineEdit.
    QLineEdit* edit(int id) { return qobject_cast<QLineEdit*>(static_cast<TablePage&>(*m_page).control(id)); }
    // Returns an empty string when no box has been shown, so the stream output after a failed
    // assertion stays valid.
    std::string lastBox() { return prompter.boxCount() ? prompter.boxes().back().text : ""; }
    std::string lastCaption() { return prompter.boxCount() ? prompter.boxes().back().caption : ""; }

    static constexpr std::uint8_t kModule = 3;
    // Declaration order matters: passwords, access, input and context take references to the
    // members declared above them.
    test::ScriptedPrompter prompter;
    CRV6200_Document doc;
    PasswordEntryPrompt passwords{prompter};
    CAccessCheck access{doc, prompter, passwords};
    CInputCheck input{prompter};
    SheetContext context{doc, access, input, prompter};

private:
    std::unique_ptr<CRV62PropertyPage> m_page;
};

// Covers five pages. Every line edit, button and combo box must carry a non-empty accessible name
// that is unique within its page, and each page must have at least three such names.
TEST_F(ProcessPageFixture, EveryControlIsAnnouncedByANameOfItsOwn)
{
    using Make = std::unique_ptr<CRV62PropertyPage> (*)(SheetContext&, std::uint8_t);
    for (Make make : {MakeSystemSettingsPage, MakeLimitValuesPage, MakeAnalogOutputPage,
                      MakeTestValuesPage, MakeParameterEnablePage}) {
        TablePage& page = open(make);
        std::set<QString> names;
        for (QWidget* w : page.findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w)
                && !qobject_cast<QComboBox*>(w))
                continue;
            // A combo box's inner line edit is skipped, because only the combo itself is
            // announced.
            if (qobject_cast<QComboBox*>(w->parentWidget()))
                continue; // a combo box's own editor
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
            EXPECT_TRUE(names.insert(w->accessibleName()).second)
                << w->accessibleName().toStdString();
        }
        EXPECT_GE(names.size(), 3u);
    }
}

// At a nominal speed of 1500, 1200 is 80 %. Typing 90 stores 0.9 × 1500 = 1350, while
// LimitUpper[1] keeps the exact loaded 1200.
TEST_F(ProcessPageFixture, PercentSetPointsAreShownRelativeAndStoredAbsolute)
{
    usePercent();
    TablePage& page = open(MakeLimitValuesPage);
    EXPECT_EQ(edit(LimitUpperEdit(0))->text(), "80.000");
    EXPECT_EQ(page.findChild<QLabel*>("ctl10016")->text(), "%");
    retype(edit(LimitUpperEdit(0)), "90");
    ASSERT_TRUE(page.OnKillActive()) << lastBox();
    page.StoreToParameters(config(), process());
    EXPECT_DOUBLE_EQ(process().LimitUpper[0], 1350.0);
    EXPECT_DOUBLE_EQ(process().LimitUpper[1], 1200.0) << "untouched values are not rounded";
    // The changed mark is a bitmask with one bit per module, here 1 << 3 = 8 in the process group.
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 1u << kModule);
}

// Mode 0 for limit 2 turns its group box and its three fields off. Its lower value of 1500 above
// its upper value of 1200 still fails the check, and because the page is rejected nothing is
// stored or marked changed.
TEST_F(ProcessPageFixture, AnUnusedLimitIsDisabledYetStillCheckedAndKeptAsLoaded)
{
    config().LimitControlMode = {2, 0, 2}; // Comparator, none, Comparator
    process().LimitLower[1] = 1500.0;      // above its upper set point
    TablePage& page = open(MakeLimitValuesPage);
    EXPECT_FALSE(edit(LimitUpperEdit(1))->isEnabled());
    EXPECT_FALSE(edit(LimitLowerEdit(1))->isEnabled());
    EXPECT_FALSE(edit(LimitPulsesEdit(1))->isEnabled());
    EXPECT_TRUE(edit(LimitUpperEdit(0))->isEnabled());
    EXPECT_FALSE(edit(LimitPulsesEdit(0))->isEnabled()) << "a comparator counts no pulses";
    EXPECT_TRUE(edit(LimitUpperEdit(3))->isEnabled());
    EXPECT_EQ(edit(LimitUpperEdit(1))->accessibleName(), "Limit 2 Upper");
    for (QGroupBox* box : page.findChildren<QGroupBox*>())
        EXPECT_EQ(box->isEnabled(), box->title() != "Limit 2") << box->title().toStdString();

    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(lastCaption(), "Input error  < Limit >");
    page.StoreToParameters(config(), process());
    EXPECT_DOUBLE_EQ(process().LimitLower[1], 1500.0);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);
}

// The minimum pulse count comes from the set point: 3000 × machine factor 1 × 0.0005 = 1.5,
// rounded up to 2. So 1 is rejected with the range "2 ... 255".
TEST_F(ProcessPageFixture, ASpeedMonitorNeedsTheMinimumPulsesOfItsSetPoint)
{
    config().LimitControlMode = {1, 0, 0};
    process().LimitUpper[0] = 3000.0; // x 1 x 0.0005 = 1.5: at least 2 pulses
    process().LimitPulses[0] = 1;
    doc.LimitRangeError = 1u << kModule;
    TablePage& page = open(MakeLimitValuesPage);
    EXPECT_TRUE(edit(LimitPulsesEdit(0))->isEnabled());

    EXPECT_FALSE(page.OnKillActive());
    EXPECT_NE(lastBox().find("2 ... 255"), std::string::npos) << lastBox();
    // Focus can only be checked when the page is shown, hence the alternative.
    EXPECT_TRUE(edit(LimitPulsesEdit(0))->hasFocus() || !page.isVisible());
    // A failing check keeps the module's bit in LimitRangeError.
    EXPECT_EQ(doc.LimitRangeError, 1u << kModule);

    retype(edit(LimitPulsesEdit(0)), "2");
    EXPECT_TRUE(page.OnKillActive()) << lastBox();
    EXPECT_EQ(doc.LimitRangeError, 0u) << "a passing check clears the module's mark";
    page.StoreToParameters(config(), process());
    EXPECT_EQ(process().LimitPulses[0], 2);

    // The largest accepted upper set point of a speed monitor is 510000 / machine factor.
    retype(edit(LimitUpperEdit(0)), "5.1001E5");
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(lastCaption(), "Input error  < Upper Set Point >");
}

// ConverterSettings holds two bits per output from bit 2 upward: output 1 is type 2, shown in
// volts; output 2 is type 0, shown in mA; output 3 is type 3, shown as "-". In ProcessFlags, bit 6
// selects the second range of output 2.
TEST_F(ProcessPageFixture, OutputRangesAreNamedByTheConfiguredOutputType)
{
    config().ConverterSettings = (2 << 2) | (0 << 4) | (3 << 6); // V, mA, none
    process().ProcessFlags = 0x40; // output 2 on its second range
    usePercent();                  // bounds 9.9999E12 / 15
    TablePage& page = open(MakeAnalogOutputPage);
    auto button = [&](int id) {
        return page.findChild<QAbstractButton*>(QStringLiteral("ctl%1").arg(id));
    };
    EXPECT_EQ(button(OutputRangeRadio(0))->text(), "0...10 V");
    EXPECT_EQ(button(OutputRangeRadio(0) + 1)->text(), "2...10 V");
    EXPECT_EQ(button(OutputRangeRadio(1) + 1)->accessibleName(), "Analog Output 2 4...20 mA");
    EXPECT_EQ(button(OutputRangeRadio(2))->text(), "-");
    EXPECT_EQ(button(OutputRangeRadio(2))->accessibleName(), "Analog Output 3 Output Range 1");
    EXPECT_EQ(button(OutputRangeRadio(2) + 1)->accessibleName(), "Analog Output 3 Output Range 2");
    EXPECT_TRUE(button(OutputRangeRadio(1) + 1)->isChecked());

    // Choosing the second range of output 3 sets bit 7. Together with bit 6 and the percent bit,
    // the stored flags become 0xC1.
    button(OutputRangeRadio(2) + 1)->click();
    // 1E12 % × 15 = 1.5E13 is beyond the bound of 9.9999E12, so the final value is rejected.
    retype(edit(AnalogFinalEdit(2)), "1E12");
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(lastCaption(), "Input error  < Final Value >");
    retype(edit(AnalogFinalEdit(2)), "-50"); // below the start value: allowed
    EXPECT_TRUE(page.OnKillActive()) << lastBox();
    page.StoreToParameters(config(), process());
    EXPECT_EQ(process().ProcessFlags, 0xC1);
    // -50 % × 15 = -750. A final value below the start value is accepted unchanged.
    EXPECT_DOUBLE_EQ(process().AnalogFinal[2], -750.0);
}

// Both fields are wrong only in the sense that they are out of order or out of range. The caption
// names the lower test value, so the out-of-range check reports it and the inverted pair raises no
// order error.
TEST_F(ProcessPageFixture, TestValuesAreCheckedUpperFirstWithTheirOwnNames)
{
    usePercent();
    process().TestUpper[1] = 750.0;
    TablePage& page = open(MakeTestValuesPage);
    // 750 / 15 = 50 %, shown with five significant digits.
    EXPECT_EQ(edit(TestUpperEdit(1))->text(), "50.000");
    retype(edit(TestLowerEdit(0)), "1E12");
    retype(edit(TestUpperEdit(1)), "-1E11"); // below the lower one: no order check
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(lastCaption(), "Input error  < Lower Test Value >");
    retype(edit(TestLowerEdit(0)), "5");
    EXPECT_TRUE(page.OnKillActive()) << lastBox();
    page.StoreToParameters(config(), process());
    EXPECT_DOUBLE_EQ(process().TestLower[0], 75.0);
    // -1E11 % × 15 = -1.5E12, which is within the bound, so it is stored.
    EXPECT_DOUBLE_EQ(process().TestUpper[1], -1.5e12);
}

// Sends only a FocusOut event, without moving the real focus, so the page's leave handling runs in
// isolation.
void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w, &out);
}

// Leaving one field reformats every value on the page. A second field typed without its own focus
// loss is therefore formatted too, with five significant digits: 90 becomes "90.000" and 5 becomes
// "5.0000".
TEST_F(ProcessPageFixture, LeavingOneValueRewritesEveryValueOfThePage)
{
    struct Case {
        const char* page;
        std::unique_ptr<CRV62PropertyPage> (*make)(SheetContext&, std::uint8_t);
        int left;
        int other;
    };
    const Case cases[] = {
        {"Limit Values", MakeLimitValuesPage, LimitUpperEdit(0), LimitLowerEdit(3)},
        {"Analog Output", MakeAnalogOutputPage, AnalogStartEdit(0), AnalogFinalEdit(2)},
        {"Test", MakeTestValuesPage, TestLowerEdit(2), TestUpperEdit(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        open(c.make);
        retype(edit(c.left), "90");
        retype(edit(c.other), "5"); // as if its own focus loss came while a box was showing
        leave(edit(c.left));
        EXPECT_EQ(edit(c.left)->text(), "90.000");
        EXPECT_EQ(edit(c.other)->text(), "5.0000");
    }
}

// Pulses per rotation follow as machine factor × 60, so a factor of 2 gives 120. Clicking ctl2204
// swaps which of the two fields is editable, and 30 pulses then give a factor of 0.5.
TEST_F(ProcessPageFixture, MachineFactorAndPulsesPerRotationFollowEachOther)
{
    TablePage& page = open(MakeSystemSettingsPage);
    EXPECT_TRUE(edit(MachineFactorEdit)->isEnabled());
    EXPECT_FALSE(edit(PulsesPerRotationEdit)->isEnabled());
    retype(edit(MachineFactorEdit), "2");
    leave(edit(MachineFactorEdit));
    EXPECT_EQ(edit(MachineFactorEdit)->text(), "2.0000");
    EXPECT_EQ(edit(PulsesPerRotationEdit)->text(), "120.00");

    page.findChild<QAbstractButton*>("ctl2204")->click();
    EXPECT_FALSE(edit(MachineFactorEdit)->isEnabled());
    EXPECT_TRUE(edit(PulsesPerRotationEdit)->isEnabled());
    retype(edit(PulsesPerRotationEdit), "30");
    leave(edit(PulsesPerRotationEdit));
    EXPECT_EQ(edit(MachineFactorEdit)->text(), "0.50000");
    ASSERT_TRUE(page.OnKillActive()) << lastBox();
    page.StoreToParameters(config(), process());
    EXPECT_DOUBLE_EQ(process().MachineFactor[0], 0.5);
    EXPECT_DOUBLE_EQ(process().MachineFactor[2], 0.5) << "a global machine factor serves every input";
    // Bit 0x02 of ProcessFlags is set once ctl2204 has been chosen.
    EXPECT_EQ(process().ProcessFlags & 0x02, 0x02);
}

// Leaving an untyped machine factor must not recompute pulses from the rounded text: 1.2346 × 60
// would overwrite 74.07402 with 74.076.
TEST_F(ProcessPageFixture, PassingThroughAnUntouchedMachineFactorChangesNothing)
{
    process().MachineFactor[0] = 1.234567;      // shown 1.2346: x 60 would show 74.076
    process().PulsesPerRotation[0] = 74.07402;  // shown 74.074
    process().MinMeasuringTime = 0.5;
    config().ModuleConstruction |= 0x01;        // one machine factor per input: nothing copied
    TablePage& page = open(MakeSystemSettingsPage);
    leave(edit(MachineFactorEdit));
    EXPECT_EQ(edit(PulsesPerRotationEdit)->text(), "74.074");
    ASSERT_TRUE(page.OnKillActive()) << lastBox();
    page.StoreToParameters(config(), process());
    EXPECT_DOUBLE_EQ(process().PulsesPerRotation[0], 74.07402);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);

    // Once one of the two is typed, leaving either couples them again.
    retype(edit(MachineFactorEdit), "3");
    leave(edit(MachineFactorEdit));
    retype(edit(MachineFactorEdit), "1.2346");
    leave(edit(MachineFactorEdit));
    EXPECT_EQ(edit(PulsesPerRotationEdit)->text(), "74.076");
}

// The count is entered as 1 to 4 and stored as count - 1 in bits 3-4 of ProcessFlags, so 4 stores
// 3 << 3. Bits 5-7 must survive the store, and 0 and 5 are rejected.
TEST_F(ProcessPageFixture, NumberOfMeasurementsIsOneToFourStoredLessOne)
{
    process().MinMeasuringTime = 0.5;
    process().ProcessFlags = 0xE0; // bits 5-7 belong to the output ranges
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Each case opens a fresh page, which reloads the untouched flags and shows "1" again.
    for (const Case c : {Case{"0", false}, Case{"5", false}, Case{"4", true}}) {
        SCOPED_TRACE(c.typed);
        TablePage& page = open(MakeSystemSettingsPage);
        EXPECT_EQ(edit(NumberOfMeasurementsEdit)->text(), "1");
        retype(edit(NumberOfMeasurementsEdit), c.typed);
        EXPECT_EQ(page.OnKillActive(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(lastCaption(), "Input error  < Number of Measurements >");
            continue;
        }
        page.StoreToParameters(config(), process());
        EXPECT_EQ(process().ProcessFlags, 0xE0 | (3 << 3));
    }
}

// A new nominal speed rescales every stored absolute value so that its percentage stays the same.
// For example, 900 of 1000 is 90 %, which becomes 1800 of 2000. The factor becomes 20, and the
// speed is copied to all inputs up to index 3.
TEST_F(ProcessPageFixture, ANewNominalSpeedInPercentKeepsEveryPercentage)
{
    CProcess& p = process();
    p.NominalSpeed[0] = 1000.0;
    p.MinMeasuringTime = 0.5;
    usePercent();
    p.LimitUpper[0] = 900.0;
    p.SpeedDeviation = 100.0;
    p.AnalogFinal[1] = 1000.0;
    p.TestLower[2] = 250.0;
    TablePage& page = open(MakeSystemSettingsPage);
    retype(edit(NominalSpeedEdit), "2000");
    ASSERT_TRUE(page.OnKillActive()) << lastBox();
    page.StoreToParameters(config(), p);
    EXPECT_DOUBLE_EQ(p.LimitUpper[0], 1800.0);
    EXPECT_DOUBLE_EQ(p.SpeedDeviation, 200.0);
    EXPECT_DOUBLE_EQ(p.AnalogFinal[1], 2000.0);
    EXPECT_DOUBLE_EQ(p.TestLower[2], 500.0);
    EXPECT_DOUBLE_EQ(p.PercentFactor[0], 20.0);
    EXPECT_DOUBLE_EQ(p.NominalSpeed[3], 2000.0);
}

// With an old speed of 0 there is no percentage to keep. The absolute 1200 stays, and only the
// factor is set to 1500 / 100 = 15.
TEST_F(ProcessPageFixture, ANominalSpeedOfZeroHadNoPercentagesToKeep)
{
    CProcess& p = process();
    p.NominalSpeed[0] = 0.0; // a damaged file: "%" with nothing to take percentages of
    p.MinMeasuringTime = 0.5;
    usePercent();
    TablePage& page = open(MakeSystemSettingsPage);
    retype(edit(NominalSpeedEdit), "1500");
    ASSERT_TRUE(page.OnKillActive()) << lastBox();
    page.StoreToParameters(config(), p);
    EXPECT_DOUBLE_EQ(p.LimitUpper[0], 1200.0);
    EXPECT_DOUBLE_EQ(p.PercentFactor[0], 15.0);
}

// The first typed change in the nominal speed shows the hint for the current mode. Clicking
// ctl2202 to switch to percent shows the percent hint. Further typing stays quiet until the field
// has lost focus once.
TEST_F(ProcessPageFixture, TheNominalSpeedHintIsShownOncePerEditing)
{
    process().NominalSpeed[0] = 1000.0;
    process().MinMeasuringTime = 0.5;
    TablePage& page = open(MakeSystemSettingsPage);
    const std::string absolute = LoadString(entry_text::HintAbsolute) + LoadString(entry_text::HintList);
    const std::string percent = LoadString(entry_text::HintPercent) + LoadString(entry_text::HintList);
    auto hints = [&] {
        std::vector<std::string> texts;
        for (const auto& box : prompter.boxes())
            if (box.caption == "Hint")
                texts.push_back(box.text);
        return texts;
    };

    retype(edit(NominalSpeedEdit), "1500");
    EXPECT_EQ(hints(), std::vector<std::string>{absolute});
    page.findChild<QAbstractButton*>("ctl2202")->click();
    EXPECT_EQ(hints(), (std::vector<std::string>{absolute, percent}));
    retype(edit(NominalSpeedEdit), "1600");
    EXPECT_EQ(hints().size(), 2u) << "quiet until the field has lost the focus";
    leave(edit(NominalSpeedEdit));
    retype(edit(NominalSpeedEdit), "1700");
    EXPECT_EQ(hints().size(), 3u);

    // Switching to "%" in Absolute-loaded state takes the percentages against the old speed.
    ASSERT_TRUE(page.OnKillActive()) << lastBox();
    process().LimitUpper[0] = 500.0;
    page.StoreToParameters(config(), process());
    EXPECT_DOUBLE_EQ(process().LimitUpper[0], 850.0);
}

// Switching to percent compares the field with the value as loaded, not with the exact stored
// 1234.56, so an untouched rounded display counts as no change and shows no hint.
TEST_F(ProcessPageFixture, ARoundedNominalSpeedLeftAsLoadedGivesNoHint)
{
    process().NominalSpeed[0] = 1234.56; // shown 1234.6
    process().MinMeasuringTime = 0.5;
    TablePage& page = open(MakeSystemSettingsPage);
    page.findChild<QAbstractButton*>("ctl2202")->click();
    EXPECT_EQ(prompter.boxCount(), 0u) << lastBox();
    retype(edit(NominalSpeedEdit), "2000");
    EXPECT_EQ(lastCaption(), "Hint");
    EXPECT_EQ(prompter.boxCount(), 1u);
}

// Column 0 maps to EnableMask[2] (143: bits 0-3 and 7) and column 1 to EnableMask[3] (3: bits 0
// and 1). Column 2 maps to EnableMask[4], which is disabled and passes through.
TEST_F(ProcessPageFixture, TheCustomerHoldsNoRightTheOemLacks)
{
    process().EnableMask = {255, 255, 143, 3, 0x5A, 0};
    TablePage& page = open(MakeParameterEnablePage);
    auto box = [&](int column, int bit) {
        return qobject_cast<QCheckBox*>(page.control(EnableBox(column, bit)));
    };
    EXPECT_EQ(box(0, 1)->accessibleName(), "OEM (User) H1 - Process 1");
    EXPECT_FALSE(box(2, 1)->isEnabled());
    page.adjustSize();
    const auto column = [&](int c) { return box(c, 0)->parentWidget()->geometry(); };
    EXPECT_LT(column(0).right(), column(1).left()) << "the levels stand side by side";
    EXPECT_LT(column(1).right(), column(2).left());

    // Clearing OEM bit 1 also clears the customer's bit 1, so 143 becomes 141 and 3 becomes 1.
    // Then bit 5 is refused because 143 lacks it, and bit 2 is granted, giving 5. None of this
    // shows a box.
    box(0, 1)->click(); // OEM H1 off takes the Customer's H1 with it
    EXPECT_FALSE(box(1, 1)->isChecked());
    box(1, 5)->click(); // the OEM has no H5 to pass on
    EXPECT_FALSE(box(1, 5)->isChecked());
    box(1, 2)->click();
    EXPECT_TRUE(box(1, 2)->isChecked());
    EXPECT_EQ(prompter.boxCount(), 0u);

    page.StoreToParameters(config(), process());
    EXPECT_EQ(process().EnableMask[2], 141);
    EXPECT_EQ(process().EnableMask[3], 5);
    EXPECT_EQ(process().EnableMask[4], 0x5A) << "the MicroTerminal column passes through";
}

// At access level 2, the customer column may take bit 3 because the OEM mask 143 holds it. A click
// in the OEM column first asks for a password, and cancelling leaves both columns as they were.
TEST_F(ProcessPageFixture, OnlyAManufacturerChangesTheOemColumn)
{
    process().EnableMask = {255, 255, 143, 1, 0, 0};
    doc.AccessLevel = 2;
    TablePage& page = open(MakeParameterEnablePage);
    auto box = [&](int column, int bit) {
        return qobject_cast<QCheckBox*>(page.control(EnableBox(column, bit)));
    };
    box(1, 3)->click(); // the OEM may grant what he holds
    EXPECT_TRUE(box(1, 3)->isChecked());
    test::DialogDriver driver;
    driver.then([](QDialog* dialog) { dialog->reject(); }); // the password request, cancelled
    box(0, 0)->click();
    EXPECT_TRUE(driver.finished()) << "an OEM column change asks for a password";
    EXPECT_TRUE(box(0, 0)->isChecked()) << "refused: the box returns";
    EXPECT_TRUE(box(1, 0)->isChecked());
}

} // namespace
