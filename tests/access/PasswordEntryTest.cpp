/*
 * Tests how a typed password is matched against one module's stored level codes, and how new
 * passwords are confirmed and stored. PasswordEntry::Accept compares a text with that module's
 * codes and, on a match, sets the document's access level. PasswordChange works in three steps.
 * Open produces the current text of each level, Confirm takes in the ticked columns, and Store
 * packs them into every installed module and into the document's password manager.
 */
#include "core/access/PasswordChange.h"
#include "core/access/PasswordEntry.h"
#include "core/access/RVPasswordManager.h"
#include "core/model/RV6200_Document.h"

#include <gtest/gtest.h>

using namespace rv;

TEST(PasswordEntry, FirstMatchingLevelWins)
{
    CRV6200_Document document;
    auto& codes = document.CProcess[7].PasswordCode;
    codes[2] = codes[3] = CRVPasswordManager::Pack("ABC");
    document.AccessLevel = 5;

    // Case is ignored, and levels 2 and 3 hold the same code; the lower level number, 2, is taken.
    EXPECT_TRUE(PasswordEntry::Accept(document, 7, "abc"));
    EXPECT_EQ(document.AccessLevel, 2);

    // No match keeps the level, in either direction.
    EXPECT_FALSE(PasswordEntry::Accept(document, 7, "ABD"));
    EXPECT_EQ(document.AccessLevel, 2);

    // Only the given module's codes count.
    EXPECT_FALSE(PasswordEntry::Accept(document, 6, "ABC"));

    // An empty customer code lets the empty text in at level 3.
    codes[3] = 0;
    codes[2] = 1;
    EXPECT_TRUE(PasswordEntry::Accept(document, 7, ""));
    EXPECT_EQ(document.AccessLevel, 3);

    // Index 16 lies past modules 0 to 15 and must be refused.
    EXPECT_FALSE(PasswordEntry::Accept(document, 16, ""));
}

TEST(PasswordEntry, TextsOutsideTheAlphabetNeverMatch)
{
    CRV6200_Document document;
    document.AccessLevel = 5;
    // Packing wraps at 32 bits: these seven characters land on the standard customer code.
    ASSERT_EQ(CRVPasswordManager::Pack("AA72Z3Y"), CRVPasswordManager::kStandardCodes[3]);
    // Module 0 starts with the standard codes, so this packed value equals its customer code, yet
    // the text is still refused.
    EXPECT_FALSE(PasswordEntry::Accept(document, 0, "AA72Z3Y"));
    document.CProcess[0].PasswordCode[3] = CRVPasswordManager::Pack("A_");
    EXPECT_FALSE(PasswordEntry::Accept(document, 0, "A_"));
    EXPECT_EQ(document.AccessLevel, 5);
}

TEST(PasswordChange, NewCodesGoToEveryInstalledModuleAndTheManager)
{
    CRV6200_Document document;
    document.InstalledModules = (1u << 2) | (1u << 9);
    document.EditedInstalledModules = document.InstalledModules;

    auto actual = PasswordChange::Open(document);
    // Open picks an installed module, here 9, as the access module. It returns the texts of levels
    // 1 to 3 at indexes 0 to 2.
    EXPECT_EQ(document.AccessModule, 9);
    EXPECT_EQ(actual[0], CRVPasswordManager::Unpack(CRVPasswordManager::kStandardCodes[1]));
    EXPECT_EQ(actual[2], CRVPasswordManager::Unpack(CRVPasswordManager::kStandardCodes[3]));

    std::array<PasswordChange::Column, 3> columns;
    columns[1] = {true, "oem1", "OEM1"};
    columns[2] = {true, "cust", "cust2"};
    // Confirm returns the index of the first column whose two entries differ, or -1 when none do.
    // Columns before that one, here OEM, are already copied into actual.
    EXPECT_EQ(PasswordChange::Confirm(actual, columns), 2);  // mismatch keeps the dialog open
    EXPECT_EQ(actual[1], "oem1");
    columns[2] = {true, "", ""};
    EXPECT_EQ(PasswordChange::Confirm(actual, columns), -1);
    EXPECT_EQ(actual[2], "");

    // The empty customer text stores code 0, which frees level 3. The unticked manufacturer column
    // keeps the standard code, and module 3, which is not installed, stays unchanged.
    EXPECT_TRUE(PasswordChange::Store(document, actual, columns));
    const std::uint32_t oem = CRVPasswordManager::Pack("OEM1");
    for (std::uint8_t m : {2, 9}) {
        EXPECT_EQ(document.CProcess[m].PasswordCode[2], oem);
        EXPECT_EQ(document.CProcess[m].PasswordCode[3], 0u);
        EXPECT_EQ(document.CProcess[m].PasswordCode[1], CRVPasswordManager::kStandardCodes[1]);
    }
    EXPECT_EQ(document.CProcess[3].PasswordCode[2], CRVPasswordManager::kStandardCodes[2]);
    EXPECT_EQ(document.PasswordManager.Code[2], oem);
    EXPECT_EQ(document.PasswordManager.Code[3], 0u);
    // Both change masks gain the bits of the modules written to, 2 and 9, in the process group.
    EXPECT_EQ(document.ChangedSinceSaved[kProcessGroup], (1u << 2) | (1u << 9));
    EXPECT_EQ(document.ChangedSinceWritten[kProcessGroup], (1u << 2) | (1u << 9));

    EXPECT_FALSE(PasswordChange::Store(document, actual, columns));  // same codes: no change
}

TEST(PasswordChange, AnUntickedColumnKeepsACodeItsTextCannotCarry)
{
    // 1600 is "A" followed by two empty places: shown as "A", which packs to 1.
    CRV6200_Document document;
    document.InstalledModules = 1u << 4;
    document.CProcess[4].SetPasswordCode(1, 1600);
    document.PasswordManager.Code[1] = 1600;
    auto actual = PasswordChange::Open(document);
    EXPECT_EQ(actual[0], "A");

    std::array<PasswordChange::Column, 3> columns;
    columns[2] = {true, "cust", "CUST"};
    ASSERT_EQ(PasswordChange::Confirm(actual, columns), -1);
    EXPECT_TRUE(PasswordChange::Store(document, actual, columns));
    // Store writes only ticked columns, so 1600 survives instead of becoming Pack("A"), which is
    // 1.
    EXPECT_EQ(document.CProcess[4].PasswordCode[1], 1600u);
    EXPECT_EQ(document.PasswordManager.Code[1], 1600u);
    EXPECT_EQ(document.CProcess[4].PasswordCode[3], CRVPasswordManager::Pack("CUST"));
}

TEST(PasswordChange, ANewPasswordThatCouldNeverBeEnteredIsRefused)
{
    CRV6200_Document document;
    auto actual = PasswordChange::Open(document);
    const auto before = actual;
    std::array<PasswordChange::Column, 3> columns;
    columns[0] = {true, "TOOLONG7", "TOOLONG7"};
    // An eight-character text and a text containing a space are each refused at column 0, and
    // actual stays as Open returned it.
    EXPECT_EQ(PasswordChange::Confirm(actual, columns), 0);
    columns[0] = {true, "a b", "a b"};
    EXPECT_EQ(PasswordChange::Confirm(actual, columns), 0);
    EXPECT_EQ(actual, before);
}
