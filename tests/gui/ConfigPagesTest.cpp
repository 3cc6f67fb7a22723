/*
 * Tests the configuration sheet pages for module 2 outside any dialog. Each page is built by its
 * sheet's factory, loaded from the module's CConfig and CProcess, and activated. It is then driven
 * through its controls and stored back. The fixture wires one document to an access check, an
 * input check, a scripted prompter and a scripted password source. The level is OEM, so no right
 * is missing unless a test lowers it. The tests cover storing what was loaded, the rules that
 * show, hide and clear controls, refusals while typing, where bits land, undoing refused rights,
 * change marks and page size.
 */
#include "GuiHarness.h"
#include "Typing.h"

#include "core/access/AccessCheck.h"
#include "core/entry/EntryStrings.h"
#include "core/entry/InputCheck.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/PasswordPrompt.h"
#include "gui/commands/CommandIds.h"
#include "gui/sheets/SheetTable.h"
#include "gui/sheets/TablePage.h"
#include "gui/sheets/pages/ConfigPages.h"
#include "res/StringTable.h"
#include "support/ScriptedPasswords.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace rv;
using namespace rv::gui;

namespace {

// The module every page works on; its change mark is 1u << 2, which is 0x04.
constexpr std::uint8_t kModule = 2;

struct ConfigPages : ::testing::Test {
    ConfigPages()
    {
        test::EnsureQtApp();
        doc.AccessLevel = 0; // OEM: every right, no password asked
    }

    // The page of a configuration command, loaded from module 2 and made active.
    std::unique_ptr<TablePage> open(int command)
    {
        // The sheet registered for the command supplies the page factory.
        const SheetDescription* sheet = FindSheet(command);
        EXPECT_NE(sheet, nullptr);
        EXPECT_NE(sheet->makePage, nullptr);
        // The factory's widget is released into a TablePage pointer; the cast gives null for a
        // page of another type.
        std::unique_ptr<TablePage> page(
            qobject_cast<TablePage*>(sheet->makePage(context, kModule).release()));
        EXPECT_NE(page, nullptr);
        // The page is loaded before OnSetActive, so activation sees module 2's values.
        page->LoadFromParameters(doc.CConfig[kModule], doc.CProcess[kModule]);
        page->OnSetActive();
        return page;
    }
    void store(TablePage& page) { page.StoreToParameters(doc.CConfig[kModule], doc.CProcess[kModule]); }

    // Declaration order matters: access, input and context hold references to the members above
    // them, which are built first.
    test::ScriptedPrompter prompter;
    CRV6200_Document doc;
    test::ScriptedPasswords passwords;
    CAccessCheck access{doc, prompter, passwords};
    CInputCheck input{prompter};
    SheetContext context{doc, access, input, prompter};
};

QComboBox* comboOf(TablePage& page, int id) { return qobject_cast<QComboBox*>(page.control(id)); }
QCheckBox* checkOf(TablePage& page, int id) { return qobject_cast<QCheckBox*>(page.control(id)); }
QLineEdit* editOf(TablePage& page, int id) { return qobject_cast<QLineEdit*>(page.control(id)); }
QRadioButton* radioOf(TablePage& page, int id)
{
    // Radio buttons are looked up by object name rather than through control().
    return page.findChild<QRadioButton*>(QStringLiteral("ctl%1").arg(id));
}

// The caption beside a control: the label whose buddy it is.
QLabel* labelOf(TablePage& page, int id)
{
    // Returns the first label whose buddy is the control, or null when there is none.
    for (auto* label : page.findChildren<QLabel*>())
        if (label->buddy() == page.control(id))
            return label;
    return nullptr;
}

using rv::test::retype;
using rv::test::type;

// A synthetic FocusOut reaches the widget's leave handling without moving keyboard focus.
void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w, &out);
}

// The nine configuration commands whose pages the sweeps below open.
constexpr int kConfigCommands[] = {
    cmd::ConfigSystemSettings, cmd::ConfigSystemDefinitions, cmd::ConfigAnalogOutputs,
    cmd::ConfigLimitControl,   cmd::ConfigLimitTimeControl,  cmd::ConfigRelayControl,
    cmd::ConfigBinaryInputs,   cmd::ConfigRotationDirection, cmd::ConfigSwitches,
};

TEST_F(ConfigPages, EveryPageStoresWhatItLoadedWithoutMarkingAnything)
{
    // Every byte a different, odd-looking value: a page that drops or moves a bit shows here.
    CConfig& c = doc.CConfig[kModule];
    c.ModuleConstruction = 0x1A;
    c.ConfigurationName = "AB-1_x";
    c.ConverterSettings = 0xB6;
    c.SystemDefinitions = {0x5A, 0x15, 0xA5, 0x2B};
    c.LimitModeBits = {0x21, 0x1E, 0x0C, 0x35};
    c.LimitTime = {7, 99, 0, 42};
    c.AnalogTimeConstant = {2.5, 0.0, 9.9};
    c.RelayControl = {0, 17, 3, 9, 1, 16, 12};
    c.Switches = {4, 3, 2, 13, 4, 1, 0, 2};
    c.LimitControlMode = {1, 2, 0};
    // This copy is taken before the sweep and compared whole after every page has stored.
    const CConfig before = c;
    for (int command : kConfigCommands) {
        SCOPED_TRACE(command);
        store(*open(command));
        // Storing unchanged values must set no change mark in either group.
        EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0u);
        EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);
    }
    EXPECT_TRUE(c == before);
}

// One rule per row: the state a page starts in, one action, and what must follow.
struct RuleCase {
    const char* name;
    int command;
    // Runs on the module's config before the page opens, so the page loads the case's state.
    std::function<void(CConfig&)> before;
    std::function<void(TablePage&)> action;
    std::function<void(TablePage&)> expect;
};

TEST_F(ConfigPages, RulesOfThePages)
{
    // Every case runs at OEM level, so any password request fails the row.
    const RuleCase cases[] = {
        {"unchecking Converter hides its type, which keeps its value", cmd::ConfigSystemSettings,
         [](CConfig& c) { c.ModuleConstruction = 0x06; c.ConverterSettings = 0x00; },
         [](TablePage& p) {
             // 0x06 sets both construction bits. Clearing Converter hides its type but leaves the
             // relay type shown. The store gives 0x04, so the converter bit is 0x02, and the
             // hidden type keeps selection 0.
             EXPECT_FALSE(p.control(1007)->isHidden());
             checkOf(p, 1006)->setChecked(false);
         },
         [&](TablePage& p) {
             EXPECT_TRUE(p.control(1007)->isHidden());
             EXPECT_FALSE(p.control(1009)->isHidden());
             store(p);
             EXPECT_EQ(doc.CConfig[kModule].ModuleConstruction, 0x04);
             EXPECT_EQ(p.selection(1007), 0);
         }},
        {"checking Relay shows its type", cmd::ConfigSystemSettings,
         [](CConfig& c) { c.ModuleConstruction = 0x00; },
         [](TablePage& p) {
             // With 0x00, neither type is shown until Relay is ticked.
             EXPECT_TRUE(p.control(1009)->isHidden());
             EXPECT_TRUE(p.control(1007)->isHidden());
             checkOf(p, 1008)->setChecked(true);
         },
         [](TablePage& p) { EXPECT_FALSE(p.control(1009)->isHidden()); }},
        {"the fixed parts of the construction", cmd::ConfigSystemSettings, [](CConfig&) {},
         [](TablePage&) {},
         [](TablePage& p) {
             // Only the fixed parts are checked here: 1002 and 1012 are disabled, 1001 is enabled
             // and the input card box is ticked.
             EXPECT_FALSE(radioOf(p, 1002)->isEnabled());
             EXPECT_TRUE(radioOf(p, 1001)->isEnabled());
             EXPECT_FALSE(p.control(1012)->isEnabled());
             auto* inputCard = p.findChild<QCheckBox*>(QStringLiteral("ctl1004"));
             ASSERT_NE(inputCard, nullptr);
             EXPECT_TRUE(inputCard->isChecked());
         }},
        {"Supply 1 and 2 clears Supply 1", cmd::ConfigSystemDefinitions,
         [](CConfig& c) { c.SystemDefinitions[2] = 0xFF & ~0x02; }, // only Supply 1 ticked
         [](TablePage& p) { checkOf(p, 1114)->setChecked(true); },
         [](TablePage& p) {
             // In SystemDefinitions[2] a box is ticked where its bit is clear. Ticking Supply 1
             // and 2 clears both single supplies and leaves Supply 1 at selection 0.
             EXPECT_FALSE(checkOf(p, 1112)->isChecked());
             EXPECT_FALSE(checkOf(p, 1113)->isChecked());
             EXPECT_TRUE(checkOf(p, 1114)->isChecked());
             EXPECT_EQ(p.selection(1112), 0);
         }},
        {"Monitor 2 clears Monitor 1 and 2, Monitor 1 stays", cmd::ConfigSystemDefinitions,
         [](CConfig& c) { c.SystemDefinitions[2] = 0xFF & ~0x50; }, // Monitor 1, 1 and 2
         [](TablePage& p) { checkOf(p, 1116)->setChecked(true); },
         [](TablePage& p) {
             // Ticking Monitor 2 clears only the combined box 1117; Monitor 1 stays ticked.
             EXPECT_TRUE(checkOf(p, 1115)->isChecked());
             EXPECT_TRUE(checkOf(p, 1116)->isChecked());
             EXPECT_FALSE(checkOf(p, 1117)->isChecked());
             EXPECT_EQ(p.selection(1117), 0);
         }},
        {"Max hides 3 of 3 even with a dynamic monitor 1", cmd::ConfigSystemDefinitions,
         [](CConfig& c) { c.SystemDefinitions[3] = 0xFF & ~0x12; }, // Dynamic ticked, Major
         [](TablePage& p) {
             // With 0x12 cleared in SystemDefinitions[3], Dynamic is ticked and Major chosen. So 3
             // of 3 (1125) shows until Max is chosen.
             EXPECT_FALSE(p.control(1125)->isHidden());
             radioOf(p, 1123)->setChecked(true);
         },
         [](TablePage& p) { EXPECT_TRUE(p.control(1125)->isHidden()); }},
        {"a static monitor 1 has no 3 of 3", cmd::ConfigSystemDefinitions,
         [](CConfig& c) { c.SystemDefinitions[3] = 0xEF; }, // Major, Dynamic not ticked
         [](TablePage& p) {
             // 0xEF clears only 0x10, meaning Major without Dynamic. So 1125 stays hidden until
             // Dynamic (1119) is ticked.
             EXPECT_TRUE(p.control(1125)->isHidden());
             checkOf(p, 1119)->setChecked(true);
         },
         [](TablePage& p) { EXPECT_FALSE(p.control(1125)->isHidden()); }},
        {"limit 2 set to none hides both inputs", cmd::ConfigLimitControl,
         [](CConfig& c) { c.LimitControlMode = {1, 1, 2}; },
         [](TablePage& p) {
             // Limit 2 in mode 2 shows 1315 and hides 1314. Setting its mode combo 1313 to index 0
             // hides both, while limit 3 keeps 1325 shown and 1326 hidden.
             EXPECT_FALSE(p.control(1315)->isHidden());
             EXPECT_TRUE(p.control(1314)->isHidden());
             comboOf(p, 1313)->setCurrentIndex(0);
         },
         [](TablePage& p) {
             EXPECT_TRUE(p.control(1315)->isHidden());
             EXPECT_TRUE(p.control(1314)->isHidden());
             EXPECT_FALSE(p.control(1325)->isHidden());
             EXPECT_TRUE(p.control(1326)->isHidden());
         }},
        {"limit 2 set to Comparator shows only the comparator input", cmd::ConfigLimitControl,
         [](CConfig& c) { c.LimitControlMode = {1, 0, 0}; },
         [](TablePage& p) { comboOf(p, 1313)->setCurrentIndex(2); },
         [](TablePage& p) {
             // Index 2 is Comparator, so only 1314 shows. 1324 is fixed, which greys its buddy
             // label too.
             EXPECT_TRUE(p.control(1315)->isHidden());
             EXPECT_FALSE(p.control(1314)->isHidden());
             EXPECT_FALSE(p.control(1324)->isEnabled());
             ASSERT_NE(labelOf(p, 1324), nullptr);
             EXPECT_FALSE(labelOf(p, 1324)->isEnabled()) << "a fixed control greys its caption";
         }},
        {"Not used disables limit 1's function, time and edge, which are still stored",
         cmd::ConfigLimitTimeControl, [](CConfig& c) { c.LimitModeBits = {}; }, // all used
         [](TablePage& p) {
             // Starting with all limits used, choosing FlipFlop and then Not used on limit 1
             // disables its function, time and edge. They stay stored, so the byte becomes 0x18.
             EXPECT_TRUE(p.control(1352)->isEnabled());
             comboOf(p, 1352)->setCurrentIndex(1); // FlipFlop
             comboOf(p, 1351)->setCurrentIndex(1); // Not used
         },
         [&](TablePage& p) {
             EXPECT_FALSE(p.control(1352)->isEnabled());
             EXPECT_FALSE(p.control(1354)->isEnabled());
             EXPECT_FALSE(p.control(1355)->isEnabled());
             EXPECT_TRUE(p.control(1357)->isEnabled());
             EXPECT_FALSE(p.control(1365)->isEnabled()) << "limit 4 is fixed";
             store(p);
             EXPECT_EQ(doc.CConfig[kModule].LimitModeBits[0], 0x18);
         }},
    };
    for (const RuleCase& rule : cases) {
        SCOPED_TRACE(rule.name);
        rule.before(doc.CConfig[kModule]);
        auto page = open(rule.command);
        rule.action(*page);
        rule.expect(*page);
        EXPECT_EQ(passwords.asked(), 0);
    }
}

// What each edit refuses while typing, and with which message.
TEST_F(ConfigPages, EditsRefuseWhileTyping)
{
    struct Case {
        int command;
        int edit;
        const char* typed;
        const char* kept;
        std::string message; // empty: accepted
    };
    // In each row, kept is the text that must remain and message is the one box expected; "?"
    // means a box whose text is not compared. Per the rows, 1204 takes one digit before the point
    // and 1205 one after it. 1354 takes two digits, and the name 1003 takes up to eight characters
    // with no space.
    const Case cases[] = {
        {cmd::ConfigAnalogOutputs, 1204, "10", "1", FormatString(entry_text::MaxDigitsBeforePoint, {"1"})},
        {cmd::ConfigAnalogOutputs, 1205, "9.95", "9.9", LoadString(entry_text::OneDigitAfterPoint)},
        {cmd::ConfigAnalogOutputs, 1206, "2.5", "2.5", ""},
        {cmd::ConfigLimitTimeControl, 1354, "100", "10",
         FormatString(entry_text::MaxDigits, {"2"})},
        {cmd::ConfigSystemSettings, 1003, "Ab-1_9zX", "Ab-1_9zX", ""},
        {cmd::ConfigSystemSettings, 1003, "Ab-1_9zXY", "Ab-1_9zX", "?"},
        {cmd::ConfigSystemSettings, 1003, "A B", "AB", "?"},
    };
    doc.CConfig[kModule].LimitModeBits = {}; // every limit time in use, so enabled
    for (const Case& each : cases) {
        SCOPED_TRACE(each.typed);
        // Cleared for each case, so boxCount counts only this case's boxes.
        prompter.clear();
        auto page = open(each.command);
        QLineEdit* e = editOf(*page, each.edit);
        retype(e, QString::fromLatin1(each.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(each.kept));
        EXPECT_EQ(page->text(each.edit), e->text()) << "the page keeps what the field shows";
        if (each.message.empty()) {
            EXPECT_EQ(prompter.boxCount(), 0u);
        } else {
            ASSERT_EQ(prompter.boxCount(), 1u);
            if (each.message != "?") {
                EXPECT_EQ(prompter.boxes()[0].text, each.message);
            }
        }
    }
}

TEST_F(ConfigPages, TimeConstantsAreTidiedTogetherAndRangeCheckedOnLeaving)
{
    CConfig& c = doc.CConfig[kModule];
    c.AnalogTimeConstant = {1.0, 2.0, 3.0};
    auto page = open(cmd::ConfigAnalogOutputs);
    // Loaded values show with one decimal.
    EXPECT_EQ(editOf(*page, 1204)->text(), "1.0");
    retype(editOf(*page, 1204), "");
    // setText skips the typing checks and leaves "2" as a paste would.
    editOf(*page, 1205)->setText("2"); // as a paste would leave it
    // Leaving the first edit tidies both: the empty one becomes 0.0 and the pasted one 2.0.
    leave(editOf(*page, 1204));
    EXPECT_EQ(editOf(*page, 1204)->text(), "0.0");
    EXPECT_EQ(editOf(*page, 1205)->text(), "2.0");
    EXPECT_TRUE(page->OnKillActive()) << "an empty time constant counts as 0.0";
    EXPECT_EQ(prompter.boxCount(), 0u);
    store(*page);
    EXPECT_EQ(c.AnalogTimeConstant[0], 0.0);
    EXPECT_EQ(c.AnalogTimeConstant[1], 2.0);
    // Only the first constant changed, from 1.0 to 0.0, so module 2's config mark 0x04 is set.
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << kModule);
}

TEST_F(ConfigPages, AnalogOutputBitsAndTypesLandInTheirPlaces)
{
    CConfig& c = doc.CConfig[kModule];
    c.ConverterSettings = 0x01;    // converter type 1, all outputs "Current 20mA"
    c.SystemDefinitions[1] = 0x03; // all three outputs: "Off (Deviation)" ticked
    auto page = open(cmd::ConfigAnalogOutputs);
    EXPECT_TRUE(checkOf(*page, 10039)->isChecked());
    EXPECT_EQ(page->control(1208)->accessibleName(), "Analog Output 2 Output");
    comboOf(*page, 1208)->setCurrentIndex(2);    // output 2: "Voltage 10V"
    checkOf(*page, 10040)->setChecked(false);    // output 3 keeps running on a deviation
    store(*page);
    // The output 2 type turns 0x01 into 0x21. Unticking output 3 sets 0x10 in
    // SystemDefinitions[1], giving 0x13, so there a ticked box is a clear bit.
    EXPECT_EQ(c.ConverterSettings, 0x21);
    EXPECT_EQ(c.SystemDefinitions[1], 0x13);
}

TEST_F(ConfigPages, LimitModeAndLedNeedConfig0AndTheRestConfig1)
{
    // The level holds Config. 1 only; every password asked for is refused.
    doc.AccessLevel = 3;
    for (auto& m : doc.CProcess) {
        // Every module's enable mask for level 3 holds only the Config1 right, and each module has
        // a password code set.
        m.EnableMask[3] = right::Config1;
        m.PasswordCode = {1, 2, 3, 4};
    }
    auto page = open(cmd::ConfigLimitControl);
    comboOf(*page, 1310)->setCurrentIndex(1); // Table of limit 1: granted
    EXPECT_EQ(passwords.asked(), 0);
    comboOf(*page, 1305)->setCurrentIndex(1); // Mode of limit 1: refused and undone
    EXPECT_EQ(passwords.asked(), 1);
    EXPECT_EQ(comboOf(*page, 1305)->currentIndex(), 0);
    comboOf(*page, 1306)->setCurrentIndex(1); // LED
    EXPECT_EQ(passwords.asked(), 2);
    EXPECT_EQ(comboOf(*page, 1306)->currentIndex(), 0);
    store(*page);
    // Of the bits under 0x23, only 0x01 is left set after the refused Mode and LED changes.
    EXPECT_EQ(doc.CConfig[kModule].LimitModeBits[0] & 0x23, 0x01);

    auto settings = open(cmd::ConfigSystemSettings);
    // The configuration name also needs Config0, so the third refusal leaves the stored name in
    // the field.
    type(editOf(*settings, 1003), QStringLiteral("Z"));
    EXPECT_EQ(passwords.asked(), 3);
    EXPECT_EQ(editOf(*settings, 1003)->text().toStdString(), doc.CConfig[kModule].ConfigurationName);
}

// Without a right every change asks for a password; refused, the page is as it was, shown
// and hidden controls included. A click that changes nothing asks for nothing.
TEST_F(ConfigPages, ARefusedRightUndoesTheChangeAndItsRules)
{
    // At the no-password level every change asks for a password, and each one is refused.
    doc.AccessLevel = kNoPasswordLevel;
    doc.CProcess[kModule].PasswordCode = {1, 2, 3, 4};
    CConfig& c = doc.CConfig[kModule];
    c.ModuleConstruction = 0x02;                 // converter fitted
    c.SystemDefinitions[2] = 0xFF & ~0x06;       // Fault: "Supply 1" and "Supply 2" ticked
    c.SystemDefinitions[3] = 0xFF & ~0x12;       // Dynamic ticked, Major: "3 of 3" shown
    c.LimitControlMode = {1, 0, 0};

    auto settings = open(cmd::ConfigSystemSettings);
    checkOf(*settings, 1006)->click();
    EXPECT_EQ(passwords.asked(), 1);
    // The refused click leaves Converter ticked and its type shown.
    EXPECT_TRUE(checkOf(*settings, 1006)->isChecked());
    EXPECT_FALSE(settings->control(1007)->isHidden());

    auto definitions = open(cmd::ConfigSystemDefinitions);
    radioOf(*definitions, 1122)->click(); // "Major" again
    EXPECT_EQ(passwords.asked(), 1);
    // Max is refused, so Major stays chosen and 3 of 3 stays shown.
    radioOf(*definitions, 1123)->click(); // "Max"
    EXPECT_EQ(passwords.asked(), 2);
    EXPECT_TRUE(radioOf(*definitions, 1122)->isChecked());
    EXPECT_FALSE(definitions->control(1125)->isHidden());
    checkOf(*definitions, 1114)->click(); // "Supply 1 and 2" would clear the single supplies
    EXPECT_EQ(passwords.asked(), 3);
    EXPECT_FALSE(checkOf(*definitions, 1114)->isChecked());
    EXPECT_TRUE(checkOf(*definitions, 1112)->isChecked());
    EXPECT_TRUE(checkOf(*definitions, 1113)->isChecked());

    auto limits = open(cmd::ConfigLimitControl);
    // Index 2 is refused and the combo returns to index 1, with the controls shown or hidden as
    // before.
    comboOf(*limits, 1312)->setCurrentIndex(2);
    EXPECT_EQ(passwords.asked(), 4);
    EXPECT_EQ(comboOf(*limits, 1312)->currentIndex(), 1);
    EXPECT_FALSE(limits->control(1304)->isHidden());
    EXPECT_TRUE(limits->control(1303)->isHidden());

    // Stores every page that saw refusals; none may mark module 2 as changed.
    for (auto* page : {settings.get(), definitions.get(), limits.get()})
        store(*page);
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0u);
}

TEST_F(ConfigPages, StoringASpeedMonitorWithTooFewPulsesMarksTheModule)
{
    CProcess& p = doc.CProcess[kModule];
    p.MachineFactor[0] = 1.0;
    p.LimitUpper[1] = 10000.0; // needs 5 pulses
    p.LimitPulses[1] = 4;
    // Limit 2 starts as a comparator (mode 2).
    doc.CConfig[kModule].LimitControlMode = {0, 2, 0};
    auto page = open(cmd::ConfigLimitControl);
    store(*page);
    EXPECT_EQ(doc.LimitRangeError, 0u) << "a comparator has no pulse rule";
    // Index 1 makes limit 2 a speed monitor, so the next store sets module 2's bit 0x04 in
    // LimitRangeError.
    comboOf(*page, 1313)->setCurrentIndex(1);
    store(*page);
    EXPECT_EQ(doc.LimitRangeError, 1u << kModule);
}

TEST_F(ConfigPages, RelayListsStartWithTheirDefaultAndSwitchesReachTheirByte)
{
    auto relays = open(cmd::ConfigRelayControl);
    // The first entry of each of the seven relay lists, which is its default.
    const char* firsts[] = {"Limit1", "Limit2", "Limit3", "Limit1", "Limit2", "Limit3", "Limit4"};
    for (int k = 0; k < 7; ++k) {
        QComboBox* box = comboOf(*relays, 1401 + k);
        // Each list has 18 entries: its default first, then Ok, ending with Limit4.
        ASSERT_EQ(box->count(), 18);
        EXPECT_EQ(box->itemText(0), firsts[k]);
        EXPECT_EQ(box->itemText(1), "Ok");
        EXPECT_EQ(box->itemText(17), "Limit4");
    }
    EXPECT_EQ(relays->control(1404)->accessibleName(),
              "Relay Control - Auxiliary Module RVX7720 Relay 1");

    auto switches = open(cmd::ConfigSwitches);
    // 1704 has 14 entries ending with Accel1, and 1705 has only 5.
    EXPECT_EQ(comboOf(*switches, 1704)->count(), 14);
    EXPECT_EQ(comboOf(*switches, 1704)->itemText(13), "Accel1");
    EXPECT_EQ(comboOf(*switches, 1705)->count(), 5);
    // Combo 1707 stores into Switches[6].
    comboOf(*switches, 1707)->setCurrentIndex(4);
    store(*switches);
    EXPECT_EQ(doc.CConfig[kModule].Switches[6], 4);
}

// The tallest page of each sheet, with every optional control shown, must leave room for the
// tabs, the buttons and the title bar on a 1024 x 768 screen.
TEST_F(ConfigPages, EveryPageFitsASmallScreen)
{
    CConfig& c = doc.CConfig[kModule];
    c.ModuleConstruction = 0x06;                // converter and relay: both types shown
    c.SystemDefinitions[3] = 0xFF & ~0x12;      // "3 of 3" shown
    c.LimitControlMode = {1, 2, 1};
    for (int command : kConfigCommands) {
        SCOPED_TRACE(command);
        auto page = open(command);
        // The page's own requested size is bounded, not its current geometry.
        const QSize size = page->sizeHint();
        EXPECT_LE(size.height(), 600);
        EXPECT_LE(size.width(), 1000);
    }
}

} // namespace
