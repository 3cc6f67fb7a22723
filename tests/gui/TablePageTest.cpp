/*
 * Checks TablePage, which builds one control per ControlRow of a PageTable and maps each control
 * to bits of a field in one module's CConfig or CProcess. The fixture wires a document, access
 * check, input check and scripted prompter into the SheetContext that every page receives. Tests
 * load values into the controls, change them through the widgets and store them back. They then
 * check the bytes, the per-group changed masks, the accessible names, row hiding, and the guarding
 * of text set through the accessibility interface.
 */
#include "GuiHarness.h"

#include "core/access/AccessCheck.h"
#include "core/entry/InputCheck.h"
#include "core/model/RV6200_Document.h"
#include "gui/dialogs/PasswordEntryPrompt.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/sheets/TablePage.h"
#include "support/ScriptedPasswords.h"
#include "support/ScriptedPrompter.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::gui;

namespace {

namespace t = sheet_text;

// Combo rows use three consecutive text ids starting at DirectionNone, and radio rows use the next
// two.
constexpr int kItems[] = {t::DirectionNone, t::DirectionNone + 1, t::DirectionNone + 2};
constexpr int kTwo[] = {t::DirectionNone + 1, t::DirectionNone + 2};

// Bits of shared bytes, one stored inverted, a two-bit combo and two radio pairs that offer
// the same texts in different groups: the shapes the configuration pages are made of.
constexpr ControlRow kRows[] = {
    {.id = 1, .kind = ControlKind::Check, .caption = t::TypeLabel, .group = t::MotherboardGroup,
     .field = "SystemDefinitions", .index = 1, .bit = 2, .inverted = true},
    {.id = 2, .kind = ControlKind::Check, .caption = t::TypeLabel, .group = t::ConverterGroup,
     .field = "SystemDefinitions", .index = 1, .bit = 3},
    {.id = 3, .kind = ControlKind::Combo, .caption = t::VersionLabel, .items = kItems,
     .field = "ConverterSettings", .bit = 2, .bits = 2},
    {.id = 10, .kind = ControlKind::Radio, .caption = t::InputCardLabel, .items = kTwo,
     .group = t::MotherboardGroup, .field = "ProcessFlags", .bit = 5},
    {.id = 20, .kind = ControlKind::Radio, .caption = t::InputCardLabel, .items = kTwo,
     .group = t::ConverterGroup, .field = "ProcessFlags", .bit = 6},
};
// Radio buttons are named ctl followed by the row id and the item index, so ctl11 is item 1 of row
// 10.
constexpr PageTable kTable{kRows};

struct PageFixture : ::testing::Test {
    PageFixture() { test::EnsureQtApp(); }

    test::ScriptedPrompter prompter;
    CRV6200_Document doc;
    // Members are built in declaration order. passwords, access, input and context each take
    // references to members declared above them, so that order must stay.
    PasswordEntryPrompt passwords{prompter};
    CAccessCheck access{doc, prompter, passwords};
    CInputCheck input{prompter};
    SheetContext context{doc, access, input, prompter};
};

TEST_F(PageFixture, BitsAreLoadedAndStoredWithoutTouchingTheirNeighbours)
{
    CConfig& c = doc.CConfig[2];
    CProcess& p = doc.CProcess[2];
    // 0x81 has bit 2 clear, so inverted box 1 is checked, and bit 3 clear, so box 2 is not. 0xC3
    // selects combo index 0. 0x40 gives radio 10 item 0 and radio 20 item 1.
    c.SystemDefinitions[1] = 0x81; // bit 2 clear: box 1 (inverted) checked; bit 3 clear
    c.ConverterSettings = 0xC3;    // bits 2-3 = 0
    p.ProcessFlags = 0x40;         // bit 5 = 0, bit 6 = 1

    TablePage page(context, 2, kTable);
    page.LoadFromParameters(c, p);
    EXPECT_EQ(page.selection(1), 1);
    EXPECT_EQ(page.selection(2), 0);
    EXPECT_EQ(page.selection(3), 0);
    EXPECT_EQ(page.selection(10), 0);
    EXPECT_EQ(page.selection(20), 1);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(page.control(1))->isChecked());

    page.StoreToParameters(c, p);
    // Storing values that equal the loaded bytes must leave the changed masks at zero.
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 0u) << "nothing changed, nothing marked";
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);

    qobject_cast<QCheckBox*>(page.control(1))->setChecked(false);
    qobject_cast<QCheckBox*>(page.control(2))->setChecked(true);
    qobject_cast<QComboBox*>(page.control(3))->setCurrentIndex(2);
    page.findChild<QRadioButton*>(QStringLiteral("ctl11"))->setChecked(true);
    EXPECT_EQ(page.selection(10), 1);

    page.StoreToParameters(c, p);
    // Box 1 unchecked sets inverted bit 2 and box 2 sets bit 3: 0x81 | 0x04 | 0x08 = 0x8D. Combo
    // index 2 writes 10b into bits 2-3: 0xC3 | 0x08 = 0xCB. Radio item 1 sets bit 5: 0x40 | 0x20 =
    // 0x60.
    EXPECT_EQ(c.SystemDefinitions[1], 0x8D);
    EXPECT_EQ(c.ConverterSettings, 0xCB);
    EXPECT_EQ(p.ProcessFlags, 0x60);
    // The changed masks hold one bit per module, so the page for module 2 sets 1 << 2.
    EXPECT_EQ(doc.ChangedSinceSaved[kConfigGroup], 1u << 2);
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 1u << 2);
}

TEST_F(PageFixture, RepeatedLabelsAreQualifiedByTheirGroupAndRowsHideWithTheirLabel)
{
    TablePage page(context, 0, kTable);
    // Rows 1 and 2 share the caption "Type", so each name is prefixed with its group. Row 3 has no
    // group and keeps its bare caption.
    EXPECT_EQ(page.control(1)->accessibleName(), "Motherboard Type");
    EXPECT_EQ(page.control(2)->accessibleName(), "Converter Module Type");
    EXPECT_EQ(page.control(3)->accessibleName(), "Version");
    EXPECT_EQ(page.findChild<QRadioButton*>(QStringLiteral("ctl21"))->accessibleName(),
              "Converter Module BW");

    QLabel* label = nullptr;
    // The combo's label is found through its buddy, so hiding row 3 can be checked on both the
    // label and the control.
    for (QLabel* each : page.findChildren<QLabel*>())
        if (each->buddy() == page.control(3))
            label = each;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Version");
    page.setRowVisible(3, false);
    EXPECT_TRUE(page.control(3)->isHidden());
    EXPECT_TRUE(label->isHidden());
}

// An edit of ProcessName guarded by the Process0 right and the Name grammar, limited to 8
// characters.
constexpr ControlRow kNameRow[] = {
    {.id = 30, .kind = ControlKind::Edit, .caption = t::TypeLabel, .field = "ProcessName",
     .right = right::Process0, .entry = EntryGrammar::Name, .entryLimit1 = 8},
};

// A screen reader replaces the whole text without an edit signal; the right and the entry
// check must hold all the same.
TEST(TablePageEdit, TextSetByTheAccessibilityInterfaceIsGuardedLikeTyping)
{
    test::EnsureQtApp();
    test::ScriptedPrompter prompter;
    CRV6200_Document doc;
    test::ScriptedPasswords passwords;
    CAccessCheck access{doc, prompter, passwords};
    CInputCheck input{prompter};
    SheetContext context{doc, access, input, prompter};
    doc.CProcess[2].SetProcessName("LINE1");
    // Cleared after SetProcessName so the later store can show that nothing was marked.
    doc.ChangedSinceSaved[kProcessGroup] = 0;
    TablePage page(context, 2, PageTable{kNameRow});
    page.LoadFromParameters(doc.CConfig[2], doc.CProcess[2]);
    auto* edit = qobject_cast<QLineEdit*>(page.control(30));
    QAccessibleEditableTextInterface* text =
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    ASSERT_NE(text, nullptr);

    // At level 5 the right is refused: one password request, the text reverts to LINE1, and
    // storing changes nothing.
    doc.AccessLevel = 5;
    text->replaceText(0, static_cast<int>(edit->text().size()), QStringLiteral("HACK"));
    EXPECT_EQ(passwords.asked(), 1);
    EXPECT_EQ(edit->text(), "LINE1");
    page.StoreToParameters(doc.CConfig[2], doc.CProcess[2]);
    EXPECT_EQ(doc.CProcess[2].ProcessName, "LINE1");
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0u);

    // At level 0 the right passes and only the entry check runs, cutting the 11 characters to the
    // 8-character limit.
    doc.AccessLevel = 0;
    text->replaceText(0, static_cast<int>(edit->text().size()), QStringLiteral("PUMPSEVEN12"));
    EXPECT_GE(prompter.boxCount(), 1u);
    EXPECT_EQ(edit->text(), "PUMPSEVE"); // like a paste: cut back until it passes
}

} // namespace
