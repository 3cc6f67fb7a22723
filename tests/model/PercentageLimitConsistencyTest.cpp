/*
 * Tests the limit-value consistency rules: the minimum pulse count a limit needs, the rule that
 * marks a module in LimitRangeError when its pulses fall short, the Limit Values page check that
 * reports the first bad field through a scripted prompter, and the report shown while a module is
 * marked. LimitRangeError holds one bit per module. The pulse rule only sets bits, and a passing
 * page clears only its own module's bit. The page check reads upper, lower and pulse texts for
 * four limits, takes its bounds from each limit's control mode and the machine factor, and scales
 * them in percent mode.
 */
#include "core/entry/InputCheck.h"
#include "core/model/LimitConsistency.h"
#include "core/model/RV6200_Document.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace rv;
using rv::test::ScriptedPrompter;
using Field = LimitConsistency::Field;

namespace {
// Module 6 is used throughout, so its bit in LimitRangeError is 0x40.
constexpr std::uint8_t kModule = 6;
constexpr std::uint16_t kBit = 1u << kModule;
} // namespace

TEST(LimitConsistency, MinimumPulses)
{
    // Each row gives the upper limit, the machine factor and the expected minimum pulses. With the
    // factor 0.0005 that the pulse-rule test in PercentageRulesTest uses, 5200 gives 2.6 and needs
    // 3, while 2000 gives exactly 1. Zero and negative limits still need 1, and 510000, like
    // 255000 at factor 2, reaches the top of 255.
    const struct {
        double upper, machineFactor, pulses;
    } cases[] = {
        {1000, 1, 1}, {5200, 1, 3},   {3000, 1, 2},   {1999, 1, 1},  {2000, 1, 1},
        {5000, 1, 3}, {510000, 1, 255}, {255000, 2, 255}, {0, 1, 1},  {-5000, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitConsistency::MinimumPulses(c.upper, c.machineFactor), c.pulses)
            << c.upper << " x " << c.machineFactor;
}

TEST(LimitConsistency, PulseRuleSetsTheModuleBit)
{
    // Mode 1 is the mode the rule checks. Modes 0 and 2 never mark, even with too few pulses or a
    // huge limit.
    const struct {
        const char* name;
        int limit;
        std::uint8_t mode;
        double upper;
        std::uint8_t pulses;
        bool marked;
    } cases[] = {
        {"1000 needs 1", 0, 1, 1000, 1, false},
        {"5200 needs 3, has 2", 0, 1, 5200, 2, true},
        {"5200 needs 3, has 3", 0, 1, 5200, 3, false},
        {"limit 3 counts too", 2, 1, 5200, 2, true},
        {"none never marks", 1, 0, 5200, 0, false},
        {"comparator never marks", 1, 2, 1e9, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRV6200_Document document;
        // All three modes are cleared first, so only the limit under test can trigger the rule.
        document.CConfig[kModule].LimitControlMode = {0, 0, 0};
        document.CConfig[kModule].LimitControlMode[c.limit] = c.mode;
        document.CProcess[kModule].LimitUpper[c.limit] = c.upper;
        document.CProcess[kModule].LimitPulses[c.limit] = c.pulses;
        // The unrelated bit 0x8000 is preset to show that the rule ORs in the module's bit and
        // leaves other bits as they are.
        document.LimitRangeError = 0x8000;
        LimitConsistency::ApplyMinimumPulseRule(document, kModule);
        EXPECT_EQ(document.LimitRangeError, 0x8000 | (c.marked ? kBit : 0));
    }

    // Only a passing Limit Values page clears the bit, never the rule.
    CRV6200_Document document;
    document.LimitRangeError = kBit;
    LimitConsistency::ApplyMinimumPulseRule(document, kModule);
    EXPECT_EQ(document.LimitRangeError, kBit);
}

class LimitPageTest : public ::testing::Test {
protected:
    // The fixture sets limit 1 to mode 1, limit 2 to none and limit 3 to comparator, with machine
    // factor 2. It marks both module 6 and module 0, so a passing page can be seen to clear only
    // its own bit.
    LimitPageTest()
    {
        document.CConfig[kModule].LimitControlMode = {1, 0, 2};
        document.CProcess[kModule].MachineFactor[0] = 2;
        document.LimitRangeError = kBit | 1u;
    }

    std::optional<LimitConsistency::Failure> validate()
    {
        return LimitConsistency::ValidateLimitPage(check, document, kModule, limits);
    }

    ScriptedPrompter prompter;
    CInputCheck check{prompter};
    CRV6200_Document document;
    // Each entry holds the upper, lower and pulse texts of one limit. Limit 1 at 1000 with factor
    // 2 needs 1000 x 2 x 0.0005 = 1 pulse, so these defaults pass. Limit 4 carries no pulse text.
    std::array<LimitConsistency::LimitTexts, 4> limits{{
        {"1000", "900", "1"},
        {"1100", "990", ""},
        {"700", "600", ""},
        {"1500", "1200", ""},
    }};
};

TEST_F(LimitPageTest, PassingPageClearsOnlyItsModule)
{
    EXPECT_FALSE(validate());
    EXPECT_EQ(prompter.boxCount(), 0u);
    EXPECT_EQ(document.LimitRangeError, 1u);
}

TEST_F(LimitPageTest, FirstFailureStopsTheCheck)
{
    struct Case {
        const char* name;
        int limit;
        const char* upper;
        const char* lower;
        const char* pulses;
        Field field;
        const char* caption;
        const char* text;
    };
    // Each case puts one bad field into one limit. Exactly one box must appear, naming that field,
    // and LimitRangeError must stay as it was. The monitor's upper bound is 510000 divided by the
    // machine factor 2, that is 255000, and its lower bound lies above 0.
    const Case cases[] = {
        {"monitor upper at its bound passes, one above fails", 0, "255001", "900", "255", Field::Upper,
         "Input error  < Upper Set Point >",
         "The value entered must lie in the range \n1.0000E-12 ... 2.5500E+05!"},
        {"monitor lower must be above 0", 0, "1000", "0", "1", Field::Lower,
         "Input error  < Lower Set Point >",
         "The value entered must lie in the range \n1.0000E-12 ... 2.5500E+05!"},
        {"equal set points", 0, "1000", "1000.0", "1", Field::Order, "Input error  < Limit >",
         "< Lower Set Point >  must be less than \n< Upper Set Point > !"},
        {"3000 x 2 needs 3 pulses", 0, "3000", "900", "2", Field::Pulses,
         "Input error  < Pulses >", "The value entered must lie in the range \n3 ... 255!"},
        {"empty pulses count as 0", 0, "1000", "900", "", Field::Pulses,
         "Input error  < Pulses >", "The value entered must lie in the range \n1 ... 255!"},
        {"limit with control none still checked", 1, "1E13", "990", "", Field::Upper,
         "Input error  < Upper Set Point >",
         "The value entered must lie in the range \n-9.9999E+12 ... 9.9999E+12!"},
        {"comparator has no pulse check but an order check", 2, "600", "700", "0", Field::Order,
         "Input error  < Limit >",
         "< Lower Set Point >  must be less than \n< Upper Set Point > !"},
        {"limit 4 takes the outer bounds", 3, "1500", "-1E13", "", Field::Lower,
         "Input error  < Lower Set Point >",
         "The value entered must lie in the range \n-9.9999E+12 ... 9.9999E+12!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        // Each case starts from the fixture's passing texts, so the changed limit is the only
        // possible failure.
        auto texts = limits;
        texts[c.limit] = {c.upper, c.lower, c.pulses};
        auto failure = LimitConsistency::ValidateLimitPage(check, document, kModule, texts);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->limit, c.limit);
        EXPECT_EQ(failure->field, c.field);
        auto boxes = prompter.boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(document.LimitRangeError, kBit | 1u);
    }

    prompter.clear();
    // 255000 with 255 pulses passes, so the monitor's upper bound is inclusive.
    limits[0] = {"255000", "900", "255"};
    EXPECT_FALSE(validate());
}

TEST_F(LimitPageTest, PercentModeScalesTheBoundsAndThePulses)
{
    // Nominal speed 1000 in %: the monitor's top is 510000 / (10 x 2) = 25500 %, and
    // 300 % = 3000 absolute needs 3 pulses at machine factor 2.
    CProcess& process = document.CProcess[kModule];
    process.ProcessFlags |= CProcess::kInputInPercent;
    process.RecomputePercentFactors();
    limits[0] = {"300", "90", "2"};
    auto failure = validate();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->field, Field::Pulses);
    EXPECT_EQ(prompter.boxes().at(0).text, "The value entered must lie in the range \n3 ... 255!");

    prompter.clear();
    limits[0] = {"25501", "90", "255"};
    // 25501 % exceeds 25500 %. The lower bound is divided by the percent factor as well: with
    // nominal speed 1000 x 0.01 = 10, 1E-12 becomes 1E-13.
    ASSERT_TRUE(validate());
    EXPECT_EQ(prompter.boxes().at(0).text,
              "The value entered must lie in the range \n1.0000E-13 ... 25500.!");

    // A nominal speed of 0 leaves no percentages: the absolute bounds hold, as on the page.
    process.NominalSpeed[0] = 0.0;
    process.RecomputePercentFactors();
    prompter.clear();
    limits[0] = {"1000", "900", "1"};
    EXPECT_FALSE(validate());
    EXPECT_EQ(prompter.boxCount(), 0u);
}

TEST(LimitConsistency, ReportsOnlyWhileABitIsSet)
{
    CRV6200_Document document;
    ScriptedPrompter prompter;
    // A fresh document has no bit set, so nothing is reported and the call returns false.
    EXPECT_FALSE(LimitConsistency::ReportIfInconsistent(document, prompter, nullptr, true));
    EXPECT_EQ(prompter.boxCount(), 0u);

    document.LimitRangeError = kBit;
    // The last argument picks the wording, and true adds "(because of changed parameters)". Each
    // report returns true, shows an information box and beeps with Asterisk.
    EXPECT_TRUE(LimitConsistency::ReportIfInconsistent(document, prompter, nullptr, true));
    EXPECT_TRUE(LimitConsistency::ReportIfInconsistent(document, prompter, nullptr, false));
    auto boxes = prompter.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Consistency check Process Parameters");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Information);
    EXPECT_EQ(boxes[0].text,
              "Some values of the process parameters <Limit Values> are out of the valid range "
              "(because of changed parameters) !\nPlease check the process parameters <Limit Values> !");
    EXPECT_EQ(boxes[1].text,
              "Some values of the process parameters <Limit Values> are out of the valid range "
              "!\nPlease check the process parameters <Limit Values> !");
    EXPECT_EQ(prompter.beeps(), (std::vector<BeepKind>{BeepKind::Asterisk, BeepKind::Asterisk}));
}
