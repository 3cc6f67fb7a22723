/*
 * Checks the string table: no nonzero id appears twice across all chunks, and formatting fills %1,
 * %2 from the argument list while unmatched placeholders and a bare % stay as written.
 */
#include "core/link/LinkStrings.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace rv;

TEST(StringTable, IdsAreUniqueAcrossChunks)
{
    std::set<int> seen;
    for (auto chunk : AllStringChunks())
        for (const auto& e : chunk)
            if (e.id != 0) {
                EXPECT_TRUE(seen.insert(e.id).second) << "duplicate string id " << e.id;
            }
}

TEST(StringTable, FormatsPlaceholdersAndKeepsUnknownOnes)
{
    EXPECT_EQ(FormatString(link_text::CommErrorCaption, {"Module 3"}), "Error message  < Communication - Module 3 >");
    EXPECT_EQ(FormatText("%1 and %2, %3 stays, 100%", {"a", "b"}), "a and b, %3 stays, 100%");
    // The module names sit at consecutive ids, so ModuleName0 + 15 loads the name of module 15,
    // and an id with no entry loads as an empty string.
    EXPECT_EQ(LoadString(link_text::ModuleName0 + 15), "Module 15");
    EXPECT_EQ(LoadString(999999), "");
    EXPECT_FALSE(HasString(0));
}
