/*
 * Checks integer reads from InMemorySettingsStore: the fallback for a missing key, round trips of
 * positive and negative values, and the separation of sections.
 */
#include "core/ui/SettingsStore.h"

#include <gtest/gtest.h>

using namespace rv;

TEST(SettingsStore, IntegersFallBackOnMissingOrMalformedValues)
{
    InMemorySettingsStore store;
    EXPECT_EQ(store.readInt("Settings", "CommPort", 0), 0);
    store.writeInt("Settings", "CommPort", 5);
    EXPECT_EQ(store.readInt("Settings", "CommPort", 0), 5);
    // A value with trailing non-digits counts as malformed, so the fallback 2500 comes back rather
    // than 25.
    store.writeString("Settings", "DisplayInterval", "25x");
    EXPECT_EQ(store.readInt("Settings", "DisplayInterval", 2500), 2500);
    store.writeInt("Settings", "Negative", -3);
    EXPECT_EQ(store.readInt("Settings", "Negative"), -3);
    // Sections do not leak into each other.
    EXPECT_FALSE(store.readString("Service", "CommPort").has_value());
}
