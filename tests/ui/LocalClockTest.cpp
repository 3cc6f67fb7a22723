/*
 * Checks that LocalDate writes dates as ddmmyyyy text and as a number, and that SystemLocalClock
 * reports the same day as the C library's local time.
 */
#include "core/ui/LocalClock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

using rv::LocalDate;

std::string strftimeToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    // Eight digits and the terminator fit well within the buffer.
    std::strftime(text, sizeof text, "%d%m%Y", &local);
    return text;
}

TEST(LocalClock, DatesReadAsTheModulesKeepThem)
{
    struct Case {
        LocalDate date;
        const char* text;
        std::uint32_t number;
    };
    // The number form loses leading zeros: 05122026 becomes 5122026 and 01012000 becomes 1012000.
    const Case cases[] = {
        {{5, 12, 2026}, "05122026", 5122026u},
        {{31, 1, 2027}, "31012027", 31012027u},
        {{1, 1, 2000}, "01012000", 1012000u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ddmmyyyyText(), c.text);
        EXPECT_EQ(c.date.ddmmyyyyNumber(), c.number) << c.text;
    }
}

TEST(LocalClock, TheSystemClockTellsTheLocalDay)
{
    // Read around the clock so that a test running over midnight still compares one day.
    std::string before, after;
    std::string told;
    do {
        before = strftimeToday();
        told = rv::SystemLocalClock().today().ddmmyyyyText();
        after = strftimeToday();
    } while (before != after);
    EXPECT_EQ(told, before);
}

} // namespace
