/*
 * Tests CAccessCheck's password gate with a table of cases, each on a fresh document whose access
 * module is 3. Each case sets a start level and marks which of that module's level codes are zero.
 * It then calls CheckRight or CheckLevel with a scripted dialog that types the given answers and
 * cancels once they run out. The case fixes the result, the final access level and the number of
 * dialogs shown. Every dialog must beep Stop, show the password prompt text and appear while the
 * modal-box flag is set, and no message box may appear.
 */
#include "core/access/AccessCheck.h"
#include "core/access/AccessStrings.h"
#include "core/access/PasswordEntry.h"
#include "core/access/RVPasswordManager.h"
#include "core/entry/ModalBoxActive.h"
#include "core/model/RV6200_Document.h"
#include "res/StringTable.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

using namespace rv;
using rv::test::ScriptedPrompter;

namespace {

// Types the scripted passwords into the dialog, one per request; cancels when none is left.
class ScriptedPasswordPrompt final : public PasswordPrompt {
public:
    std::optional<std::string> requestPassword(WindowRef, std::string_view firstLine) override
    {
        firstLines.emplace_back(firstLine);
        // A single prompt shown outside a modal box clears the flag for the rest of the case.
        flagWhileShown = flagWhileShown && ModalBoxActive();
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::string> answers;
    std::vector<std::string> firstLines;
    bool flagWhileShown = true;
};

// Returns the text of the standard code for level 1 (manufacturer), 2 (OEM) or 3 (customer), as a
// user would type it.
std::string standardPassword(int level)
{
    return CRVPasswordManager::Unpack(CRVPasswordManager::kStandardCodes[level]);
}

// Lowers ASCII letters only, which is enough to show that the case of a typed password does not
// matter.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

struct AccessCase {
    const char* name;
    std::uint8_t startLevel;
    std::array<std::uint8_t, 4> zeroCodes;  // 1: this level's code is 0
    bool levelCheck;                        // CheckLevel(value) instead of CheckRight(value)
    std::uint8_t value;
    std::vector<std::string> typed;         // passwords typed, then Cancel
    bool allowed;
    std::uint8_t endLevel;
    // The number of password prompts expected, which is also the number of Stop beeps.
    size_t dialogs;
};

} // namespace

TEST(AccessCheck, RightsAndLevels)
{
    const std::string oem = standardPassword(2);
    const std::string customer = standardPassword(3);
    const std::string manufacturer = standardPassword(1);
    // Levels run 1 manufacturer, 2 OEM, 3 customer, 4 micro terminal and 5 none, and a lower
    // number gives more access. In "wrong, customer, then OEM for H1" the customer password does
    // not grant Process1, so a third dialog follows. In "free customer replaces OEM lacking H4"
    // the zero customer code moves level 2 to 3 before the dialog is cancelled.
    const AccessCase cases[] = {
        {"no level, cancelled", 5, {0, 0, 0, 0}, false, right::Process0, {}, false, 5, 1},
        {"customer has H0", 3, {0, 0, 0, 0}, false, right::Process0, {}, true, 3, 0},
        {"free customer level taken at once", 5, {0, 0, 0, 1}, false, right::Process0, {}, true, 3, 0},
        {"free customer level, check L 3", 5, {0, 0, 0, 1}, true, 3, {}, true, 3, 0},
        {"free manufacturer level, check L 1", 5, {0, 1, 0, 0}, true, 1, {}, true, 1, 0},
        {"free manufacturer level, any right", 5, {0, 1, 0, 0}, false, right::Service, {}, true, 1, 0},
        {"wrong, customer, then OEM for H1", 5, {0, 0, 0, 0}, false, right::Process1,
         {"WRONG", customer, oem}, true, 2, 3},
        {"lower case is the same password", 5, {0, 0, 0, 0}, true, 2, {"x", lower(oem)}, true, 2, 2},
        {"micro terminal fails check L 3", 4, {0, 0, 0, 0}, true, 3, {}, false, 4, 1},
        {"none fails check L 3", 5, {0, 0, 0, 0}, true, 3, {"", "ABC"}, false, 5, 3},
        {"OEM lacks H4", 2, {0, 0, 0, 0}, false, right::Config1, {manufacturer}, true, 1, 1},
        {"free customer replaces OEM lacking H4", 2, {0, 0, 0, 1}, false, right::Config1, {}, false, 3, 1},
        {"wrapped seven characters match nothing", 5, {0, 0, 0, 0}, true, 3, {"AA72Z3Y"}, false, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRV6200_Document document;
        document.AccessModule = 3;
        auto& record = document.CProcess[3];
        for (int i = 0; i < 4; ++i)
            if (c.zeroCodes[i])
                record.PasswordCode[i] = 0;
        document.AccessLevel = c.startLevel;
        ScriptedPrompter prompter;
        ScriptedPasswordPrompt passwords;
        passwords.answers.assign(c.typed.begin(), c.typed.end());
        CAccessCheck access(document, prompter, passwords);

        bool allowed = c.levelCheck ? access.CheckLevel(c.value) : access.CheckRight(c.value);
        EXPECT_EQ(allowed, c.allowed);
        EXPECT_EQ(document.AccessLevel, c.endLevel);
        EXPECT_EQ(passwords.firstLines.size(), c.dialogs);
        EXPECT_EQ(prompter.beeps(), std::vector<BeepKind>(c.dialogs, BeepKind::Stop));
        EXPECT_EQ(prompter.boxCount(), 0u);
        for (const auto& line : passwords.firstLines)
            EXPECT_EQ(line, "To change this Parameter you must enter a Password.");
        EXPECT_TRUE(passwords.flagWhileShown);
        EXPECT_FALSE(ModalBoxActive());
    }
}
