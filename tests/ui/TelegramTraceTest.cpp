/*
 * Checks the names TelegramMeaning gives each code and selector, and the text TelegramTraceLine
 * writes for a failed exchange.
 */
#include "core/ui/TelegramTrace.h"

#include <gtest/gtest.h>

using namespace rv;

TEST(TelegramTrace, MeaningFollowsCodeAndSelector)
{
    struct Case {
        char code;
        char selector;
        const char* meaning;
    };
    // A selector of '\0' stands for codes given without one; an unknown code such as '!' gives an
    // empty meaning.
    const Case cases[] = {
        {'A', '\0', "Read System Settings"}, {'B', '0', "Write System Settings"},
        {'C', '0', "Read Limit Control"},    {'C', '1', "Read Switch Selections"},
        {'Y', '0', "Read Command"},          {'Y', '1', "Read Test Values"},
        {'Z', '0', "Write Command"},         {'Z', '2', "Write Test Values"},
        {'?', '2', "Read Measured Values"},  {'#', '\0', "Probe Link"},
        {'!', '\0', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TelegramMeaning(c.code, c.selector), c.meaning) << c.code << c.selector;
}

TEST(TelegramTrace, FailedExchangeShowsEveryStepAndNoAnswer)
{
    TelegramExchange x;
    x.address = 12;
    x.code = 'S';
    x.request = "1";
    x.answer = "ignored";
    x.steps = {247, 246, 245, 247, 246, 245, 247, 246, 245};
    x.repeats = 2;
    x.success = false;
    const std::string line = TelegramTraceLine(x);
    // find matches a substring, so only the start of the nine steps is checked, with the request
    // quoted after '>'.
    EXPECT_NE(line.find("  Module 12  S  Read Limit Values  > \"1\"  echo timeout timeout echo"),
              std::string::npos)
        << line;
    // With success false the answer is not printed even though it is set, so no '<' appears.
    EXPECT_EQ(line.find("<"), std::string::npos) << line;
    EXPECT_NE(line.find("repeated 2 times  FAILED"), std::string::npos) << line;

    x.steps = {247, 0x0A};
    // The explicit length 2 keeps the control byte in the string; it must come out escaped as \x01
    // inside the quotes.
    x.request = std::string("\x01x", 2);
    EXPECT_NE(TelegramTraceLine(x).find("> \"\\x01x\"  echo error 0A"), std::string::npos)
        << TelegramTraceLine(x);
}
