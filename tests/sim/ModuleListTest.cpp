/*
 * Checks that ParseModuleList accepts comma-separated address@version entries, with a space
 * allowed after a comma, addresses 0 to 15 and positive versions written with a leading digit. An
 * empty string, a repeated address, a trailing comma, another separator, a missing part or
 * trailing junk give an empty result.
 */
#include "sim/Simulator.h"

#include <gtest/gtest.h>

namespace rvsim {
namespace {

TEST(ParseModuleList, AcceptsAddressAtVersionLists)
{
    const auto list = ParseModuleList("0@0.22,3@0.18, 15@0.16");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].address, 0);
    EXPECT_DOUBLE_EQ((*list)[0].version, 0.22);
    EXPECT_EQ((*list)[1].address, 3);
    EXPECT_DOUBLE_EQ((*list)[1].version, 0.18);
    EXPECT_EQ((*list)[2].address, 15);
    EXPECT_DOUBLE_EQ((*list)[2].version, 0.16);
    EXPECT_TRUE(ParseModuleList("7@1"));
}

TEST(ParseModuleList, RejectsMalformedLists)
{
    for (const char* text : {"", "0", "0@", "@0.22", "16@0.22", "-1@0.22", "0@0.22,0@0.18", "0@0.22,",
                             "0@abc", "0@0.2x", "0@0", "a@0.22", "0@0.22;1@0.18", "0@.22", "0@-0.22"}) {
        EXPECT_FALSE(ParseModuleList(text)) << '"' << text << '"';
    }
}

} // namespace
} // namespace rvsim
