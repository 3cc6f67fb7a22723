/*
 * Tests how short password texts pack into 32-bit codes, including case folding and the round
 * trip, and checks the standard codes that a new CRVPasswordManager holds and that
 * SetStandardCodes restores.
 */
#include "core/access/RVPasswordManager.h"

#include <gtest/gtest.h>

using namespace rv;

TEST(PasswordManager, PackingIsCaseInsensitiveAndUnpacksUpperCase)
{
    // Lower and upper case pack to the same code, and unpacking yields upper case, so a round trip
    // is compared against the uppercased text.
    EXPECT_EQ(CRVPasswordManager::Pack("abc"), 1683u);
    EXPECT_EQ(CRVPasswordManager::Pack("ABC"), 1683u);
    EXPECT_EQ(CRVPasswordManager::Unpack(1683u), "ABC");
    // The empty text and code 0 map onto each other in both directions.
    EXPECT_EQ(CRVPasswordManager::Pack(""), 0u);
    EXPECT_EQ(CRVPasswordManager::Unpack(0u), "");
}

TEST(PasswordManager, SixCharactersFitAndRoundTrip)
{
    EXPECT_EQ(CRVPasswordManager::Pack("999999"), 4095999999u); // 40^6 - 1
    EXPECT_EQ(CRVPasswordManager::Unpack(4095999999u), "999999");
    // Each sample, including digits and the characters plus, minus and dot, must come back in its
    // uppercase form.
    for (const char* text : {"A", "Z+-.09", "OEM1", "abc.de", "0"})
        EXPECT_EQ(CRVPasswordManager::Unpack(CRVPasswordManager::Pack(text)),
                  [&] { std::string s(text); for (auto& ch : s) ch = static_cast<char>(std::toupper(ch)); return s; }());
    // Codes above 40^6 - 1 only come from a module or file; they still unpack without overflow.
    EXPECT_EQ(CRVPasswordManager::Unpack(4294967295u).front(), 'A');
}

TEST(PasswordManager, StandardCodes)
{
    CRVPasswordManager pm;
    EXPECT_EQ(pm.Code[0], 778783769u);
    EXPECT_EQ(pm.Code[1], 1511249890u);
    EXPECT_EQ(pm.Code[2], 1812959908u);
    EXPECT_EQ(pm.Code[3], 243649u);
    // Zeroing one code and then calling SetStandardCodes shows that the call restores the whole
    // array to kStandardCodes.
    pm.Code[1] = 0;
    pm.SetStandardCodes();
    EXPECT_EQ(pm.Code, CRVPasswordManager::kStandardCodes);
}
