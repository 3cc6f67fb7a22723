#include "core/entry/InputCheck.h"
#include "core/entry/NominalSpeedHint.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace rv;
using rv::test::ScriptedPrompter;

namespace {
const std::string kPercentHint =
    "Since the Parameter input was made in % of Nominal Speed, changing the Nominal Speed results "
    "in recalculation of the following Absolute Values :\n\n- Speed Deviation\n- Analog Output "
    "Measuring Range\n- Limit Set Points\n- Test Values";
const std::string kAbsoluteHint =
    "Since the Parameter input was made in Absolute Values, changing the Nominal Speed does not "
    "result in recalculation of the following Absolute Values :\n\n- Speed Deviation\n- Analog "
    "Output Measuring Range\n- Limit Set Points\n- Test Values";
} // namespace

TEST(NominalSpeedHint, OncePerEditingOfTheField)
{
    ScriptedPrompter prompter;
    CInputCheck check(prompter);
    NominalSpeedHint hint(check);
    const double stored = 1000;

    hint.OnNominalSpeedEdited(1000, stored, false);  // "1000" retyped: no change, no hint
    EXPECT_EQ(prompter.boxCount(), 0u);

    hint.OnNominalSpeedEdited(200, stored, false);   // "2000" on its way: "200"
    hint.OnNominalSpeedEdited(2000, stored, false);
    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, kAbsoluteHint);
    EXPECT_EQ(prompter.boxes()[0].caption, "Hint");

    // Switching the mode shows the hint for the new mode, whatever was shown before ...
    hint.OnEntryModeSwitched(2000, stored, true);
    ASSERT_EQ(prompter.boxCount(), 2u);
    EXPECT_EQ(prompter.boxes()[1].text, kPercentHint);
    // ... and further digits stay quiet until the field lost the focus.
    hint.OnNominalSpeedEdited(20000, stored, true);
    EXPECT_EQ(prompter.boxCount(), 2u);
    hint.Rearm();
    hint.OnNominalSpeedEdited(2000, stored, true);
    EXPECT_EQ(prompter.boxCount(), 3u);

    // A mode switch with the stored nominal speed in the field needs no hint.
    hint.Rearm();
    hint.OnEntryModeSwitched(1000, stored, false);
    EXPECT_EQ(prompter.boxCount(), 3u);
    EXPECT_TRUE(hint.Pending());
}
