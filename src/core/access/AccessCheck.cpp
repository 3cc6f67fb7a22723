/*
 * Guards a change behind the access record of the document's AccessModule. HasRight tests
 * EnableMask bits at the current AccessLevel, and CheckRight and CheckLevel pass their test to
 * check as a closure. check first tries the test as it stands, then moves AccessLevel to the first
 * level from 0 whose password code is zero, then asks for passwords in a loop. The closure reads
 * the document on every call, so each retry sees the level that was just set.
 */
#include "core/access/AccessCheck.h"

#include "core/access/AccessStrings.h"
#include "core/access/PasswordEntry.h"
#include "core/entry/ModalBoxActive.h"
#include "core/model/RV6200_Document.h"
#include "res/StringTable.h"

namespace rv {

CAccessCheck::CAccessCheck(CRV6200_Document& document, Prompter& prompter,
                           PasswordPrompt& passwords)
    : m_document(document), m_prompter(prompter), m_passwords(passwords)
{
}

bool CAccessCheck::HasRight(std::uint8_t bits) const
{
    const std::uint8_t module = m_document.AccessModule;
    const std::uint8_t level = m_document.AccessLevel;
    // An out-of-range module or level grants nothing.
    if (module >= kModuleCount)
        return false;
    const auto& masks = m_document.CProcess[module].EnableMask;
    if (level >= masks.size())
        return false;
    // Every requested bit is needed: asking for 0x03 against a mask of 0x01 fails.
    return (masks[level] & bits) == bits;
}

bool CAccessCheck::CheckRight(std::uint8_t bits)
{
    return check([this, bits] { return HasRight(bits); });
}

bool CAccessCheck::CheckLevel(std::uint8_t maxLevel)
{
    return check([this, maxLevel] { return m_document.AccessLevel <= maxLevel; });
}

bool CAccessCheck::check(const std::function<bool()>& satisfied)
{
    if (satisfied())
        return true;

    const std::uint8_t module = m_document.AccessModule;
    if (module < kModuleCount) {
        const auto& codes = m_document.CProcess[module].PasswordCode;
        for (std::uint8_t level = 0; level < codes.size(); ++level) {
            // The scan from 0 upward takes the lowest-numbered level with a zero code, which is
            // the widest under CheckLevel's rule that a lower number passes more checks.
            if (codes[level] == 0) {
                m_document.AccessLevel = level;
                break;
            }
        }
        if (satisfied())
            return true;
    }

    // The modal scope is held for the whole prompt loop, until check returns.
    ModalBoxScope request;
    const std::string firstLine = LoadString(access_text::ChangeNeedsPassword);
    for (;;) {
        m_prompter.beep(BeepKind::Stop);
        // Beeps before every prompt, including after a wrong password; only a cancel, given as an
        // empty result, leaves the loop.
        auto text = m_passwords.requestPassword(m_owner, firstLine);
        if (!text)
            return false;
        // A wrong or malformed password leaves AccessLevel as it was, so the loop asks again.
        PasswordEntry::Accept(m_document, m_document.AccessModule, *text);
        if (satisfied())
            return true;
    }
}

} // namespace rv
