/*
 * Exercises CInputCheck through a ScriptedPrompter that records every box and beep instead of
 * showing them. A refused check returns false and shows one Stop box owned by the sheet given to
 * SetOwner, with the field name in its caption. The fixture's typeFloat replays how a page takes
 * refused keystrokes back one by one. A second prompter samples ModalBoxActive during ask, showing
 * that the flag is raised only while a box is open and that an outer ModalBoxScope keeps it
 * raised.
 */
#include "core/entry/EntryStrings.h"
#include "core/entry/InputCheck.h"
#include "core/entry/ModalBoxActive.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace rv;
using rv::test::ScriptedPrompter;

namespace {

int g_ownerTag;
// Only the address of the tag matters: it is a distinct owner handle to compare with box.owner.
const WindowRef kSheet = &g_ownerTag;

class InputCheckTest : public ::testing::Test {
protected:
    // SetOwner runs before any check, so every recorded box carries kSheet as its owner.
    InputCheckTest() { m_check.SetOwner(kSheet); }

    // What the page does while the user types: each keystroke runs the entry check, a refused
    // one is taken back with a Backspace, which runs the check once more.
    std::string typeFloat(std::string_view keys, const FieldName& name)
    {
        // For 1.23456 the sixth digit is refused and popped, leaving 1.2345, which passes on the
        // rerun. The loop always ends, because an emptied field passes the float check.
        std::string field;
        for (char key : keys) {
            field += key;
            while (!m_check.CheckFloatEntry(field, name))
                field.pop_back();
        }
        return field;
    }

    // Fails the test unless exactly one box was recorded. When there is none, an empty Box is
    // returned, so the caller's comparisons fail rather than read past the list.
    ScriptedPrompter::Box onlyBox() const
    {
        auto boxes = m_prompter.boxes();
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? ScriptedPrompter::Box{} : boxes.front();
    }

    ScriptedPrompter m_prompter;
    CInputCheck m_check{m_prompter};
};

// Answers like the scripted prompter and remembers whether the flag was up at the time.
class FlagWatchingPrompter final : public Prompter {
public:
    // Samples the flag inside ask, the only moment a box is open.
    BoxAnswer ask(WindowRef, BoxIcon, std::string_view, std::string_view, BoxButtons) override
    {
        sawFlag = ModalBoxActive();
        return BoxAnswer::Ok;
    }
    void beep(BeepKind) override {}
    bool sawFlag = false;
};

} // namespace

TEST_F(InputCheckTest, SixthMantissaDigitIsRefusedAndTakenBack)
{
    EXPECT_EQ(typeFloat("1.23456", entry_text::NominalSpeed), "1.2345");
    auto box = onlyBox();
    EXPECT_EQ(box.text, "Max 5 Mantissa digit may be entered!");
    EXPECT_EQ(box.caption, "Input error  < Nominal Speed >");
    EXPECT_EQ(box.icon, BoxIcon::Stop);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    EXPECT_EQ(box.owner, kSheet);
    EXPECT_EQ(m_prompter.beeps(), std::vector<BeepKind>{BeepKind::Stop});
}

// Each refusal costs one digit: from 9 digits down to the 5 the mantissa allows is 9 - 5 = 4
// refusals, each with its own box.
TEST_F(InputCheckTest, PastedTextLosesOneCharacterPerRefusal)
{
    std::string field = "123456789";
    int refusals = 0;
    while (!m_check.CheckFloatEntry(field, "Start Value")) {
        field.pop_back();
        ++refusals;
    }
    EXPECT_EQ(field, "12345");
    EXPECT_EQ(refusals, 4);
    EXPECT_EQ(m_prompter.boxCount(), 4u);
}

TEST_F(InputCheckTest, MessagesCarryTheirArgument)
{
    // The trailing minus is refused and taken back, leaving 12.
    EXPECT_EQ(typeFloat("12-", "Start Value"), "12");
    EXPECT_EQ(onlyBox().text,
              "The prefix (-) may only be entered first or directly after the Exponent (E)!");
    m_prompter.clear();

    EXPECT_FALSE(m_check.CheckDecimalEntry("9.95", entry_text::TimeConstant, 1, 1));
    EXPECT_EQ(onlyBox().text, "Max 1 digit may be entered after the decimal point!");
    EXPECT_EQ(onlyBox().caption, "Input error  < Time Constant >");
    m_prompter.clear();

    EXPECT_FALSE(m_check.CheckDigitEntry("2555", entry_text::Pulses, 3));
    EXPECT_EQ(onlyBox().text, "Max 3 digit may be entered!");
    m_prompter.clear();

    EXPECT_FALSE(m_check.CheckFloatEntry("5E13", entry_text::NominalSpeed));
    EXPECT_EQ(onlyBox().text, "The Exponent entered must lie in the range \n-12 ... +12!");
}

TEST_F(InputCheckTest, RangeChecksIncludeTheirBounds)
{
    struct RangeCase {
        const char* text;
        bool passes;
    };
    const RangeCase nominal[] = {
        {"1E-7", true}, {"9.9999E7", true}, {"1500", true}, {"", false}, {"0", false},
        {"1E8", false}, {"-5", false},
    };
    // Both bounds pass. Empty text, zero, 1E8 and -5 fail, and -5 is the last refusal, so its box
    // is the one checked below, with the bounds in G5 form.
    for (const auto& c : nominal)
        EXPECT_EQ(m_check.CheckRange(c.text, entry_text::NominalSpeed, 1e-7, 9.9999e7), c.passes)
            << c.text;
    auto boxes = m_prompter.boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "The value entered must lie in the range \n1.0000E-07 ... 9.9999E+07!");
    EXPECT_EQ(boxes.back().caption, "Input error  < Nominal Speed >");
    m_prompter.clear();

    // CheckRangeFixed prints its bounds with the given number of decimals, here two, and accepts
    // both the lower bound 0.01 and 1 written without a point.
    EXPECT_TRUE(m_check.CheckRangeFixed("0.01", entry_text::MinMeasuringTime, 0.01, 1.0, 2));
    EXPECT_TRUE(m_check.CheckRangeFixed("1", entry_text::MinMeasuringTime, 0.01, 1.0, 2));
    EXPECT_FALSE(m_check.CheckRangeFixed("0.005", entry_text::MinMeasuringTime, 0.01, 1.0, 2));
    EXPECT_EQ(onlyBox().text, "The value entered must lie in the range \n0.01 ... 1.00!");
    m_prompter.clear();

    EXPECT_TRUE(m_check.CheckRangeInt("3", entry_text::Pulses, 3, 255));
    EXPECT_TRUE(m_check.CheckRangeInt("255", entry_text::Pulses, 3, 255));
    EXPECT_FALSE(m_check.CheckRangeInt("2", entry_text::Pulses, 3, 255));
    EXPECT_EQ(onlyBox().text, "The value entered must lie in the range \n3 ... 255!");
}

TEST_F(InputCheckTest, EqualSetPointsFailTheOrderCheck)
{
    // The comparison is numeric and strict: 900 against 1000 passes, while 900 against 900.0 fails
    // because the values are equal.
    EXPECT_TRUE(m_check.CheckLessThan("900", entry_text::Limit, "1000", entry_text::LowerSetPoint,
                                      entry_text::UpperSetPoint));
    EXPECT_FALSE(m_check.CheckLessThan("900", entry_text::Limit, "900.0",
                                       entry_text::LowerSetPoint, entry_text::UpperSetPoint));
    auto box = onlyBox();
    EXPECT_EQ(box.caption, "Input error  < Limit >");
    EXPECT_EQ(box.text, "< Lower Set Point >  must be less than \n< Upper Set Point > !");
}

TEST_F(InputCheckTest, HintIsAnInformationBox)
{
    // A hint shows an Information box with an Asterisk beep, unlike the Stop box of an input
    // error.
    m_check.ShowHint(entry_text::HintPercent, entry_text::HintList, entry_text::HintCaption);
    auto box = onlyBox();
    EXPECT_EQ(box.caption, "Hint");
    EXPECT_EQ(box.text,
              "Since the Parameter input was made in % of Nominal Speed, changing the Nominal "
              "Speed results in recalculation of the following Absolute Values :\n\n- Speed "
              "Deviation\n- Analog Output Measuring Range\n- Limit Set Points\n- Test Values");
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(m_prompter.beeps(), std::vector<BeepKind>{BeepKind::Asterisk});
}

// The flag is checked before, during and after each box, so it can never stay raised once a box
// has closed.
TEST(ModalBoxActive, RaisedOnlyWhileABoxShows)
{
    FlagWatchingPrompter prompter;
    CInputCheck check(prompter);
    EXPECT_FALSE(ModalBoxActive());
    check.CheckNameEntry("A B", "Process Name", 8);
    EXPECT_TRUE(prompter.sawFlag);
    EXPECT_FALSE(ModalBoxActive());

    prompter.sawFlag = false;
    check.ShowHint(entry_text::HintAbsolute, entry_text::HintList, entry_text::HintCaption);
    EXPECT_TRUE(prompter.sawFlag);

    // An input error inside the password request must not lower the request's flag.
    {
        // The scope stands for the password request. The inner error box closes, but the flag
        // stays up until the scope ends.
        ModalBoxScope request;
        check.CheckPasswordEntry("a_b", "Password", 6);
        EXPECT_TRUE(ModalBoxActive());
    }
    EXPECT_FALSE(ModalBoxActive());
}
