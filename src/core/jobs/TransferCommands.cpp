/*
 * Prepares the read and write parameter commands on the UI side before any job starts. Each
 * command checks a document condition, lets the person pick modules through the selection prompt,
 * stores that pick in the document with Confirm and returns it as a TransferChoice. The read path
 * first offers to save unsaved changes. The write path refuses while a limit-range error is set
 * and then asks for the write password. Any cancel or refusal returns nullopt, and the caller
 * starts no job.
 */
#include "core/jobs/TransferCommands.h"

#include "core/access/PasswordEntry.h"
#include "core/jobs/JobMessages.h"
#include "core/jobs/JobStrings.h"
#include "core/jobs/ModuleSelection.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/ModuleSelectionPrompt.h"
#include "core/ui/PasswordPrompt.h"
#include "res/StringTable.h"

namespace rv {

std::optional<TransferChoice> TransferCommands::PrepareRead(
    const std::function<bool()>& saveModified)
{
    // Cancel stops the read. Yes also stops it unless a save callback is given and reports
    // success. No goes on to read over the unsaved changes.
    if (m_doc.ChangedSinceSaved[kProcessGroup] != 0 || m_doc.ChangedSinceSaved[kConfigGroup] != 0) {
        const BoxAnswer answer = m_prompter.beepAndAsk(
            m_owner, BeepKind::Question, BoxIcon::Question, ProgramCaption(),
            LoadString(job_text::SaveBeforeRead), BoxButtons::YesNoCancel);
        if (answer == BoxAnswer::Cancel)
            return std::nullopt;
        if (answer == BoxAnswer::Yes && !(saveModified && saveModified()))
            return std::nullopt;
    }
    ModuleSelection selection = ModuleSelection::ForRead(m_doc);
    m_prompter.beep(BeepKind::Question);
    // A closed dialog and a selection that leaves OK disabled both end the command before Confirm
    // writes anything to the document.
    if (!m_selection.selectModules(m_owner, selection) || !selection.OkEnabled())
        return std::nullopt;
    selection.Confirm(m_doc);
    return TransferChoice{selection.WithConfiguration, selection.WithProcess,
                          selection.SelectedMask};
}

std::optional<TransferChoice> TransferCommands::PrepareWrite(PasswordPrompt& passwords)
{
    // Any nonzero LimitRangeError blocks writing before modules are even chosen.
    if (m_doc.LimitRangeError != 0) {
        m_prompter.beepAndAsk(m_owner, BeepKind::Asterisk, BoxIcon::Information,
                              LoadString(job_text::LimitRangeCaption),
                              FormatString(job_text::LimitRangeError, {""}));
        return std::nullopt;
    }
    ModuleSelection selection = ModuleSelection::ForWrite(m_doc);
    m_prompter.beep(BeepKind::Question);
    if (!m_selection.selectModules(m_owner, selection) || !selection.OkEnabled())
        return std::nullopt;
    selection.Confirm(m_doc);
    if (!RequestWritePassword(passwords, selection.SelectedMask))
        return std::nullopt;
    return TransferChoice{selection.WithConfiguration, selection.WithProcess,
                          selection.SelectedMask};
}

bool TransferCommands::RequestWritePassword(PasswordPrompt& passwords, std::uint16_t modules)
{
    // The level drops to kNoPasswordLevel so that only a password given here counts. On cancel the
    // earlier level is restored; on success the level last accepted stays in place.
    const std::uint8_t previous = m_doc.AccessLevel;
    m_doc.AccessLevel = kNoPasswordLevel;
    std::uint8_t accepted = kNoPasswordLevel;
    const std::string request = LoadString(job_text::WritePasswordRequest);
    for (int m = 0; m < kModuleCount; ++m) {
        if (!((modules >> m) & 1u))
            continue;
        // Once a password has reached a level not above the earlier one, the remaining modules are
        // skipped. So mask 0b101 normally prompts once, for module 0.
        if (accepted <= previous && accepted != kNoPasswordLevel)
            continue;
        for (;;) {
            m_prompter.beep(BeepKind::Stop);
            const auto text = passwords.requestPassword(m_owner, request);
            if (!text) {
                m_prompter.beepAndAsk(m_owner, BeepKind::Asterisk, BoxIcon::Information,
                                      LoadString(job_text::CommunicationWarning),
                                      LoadString(job_text::NothingWritten));
                m_doc.AccessLevel = previous;
                return false;
            }
            PasswordEntry::Accept(m_doc, static_cast<std::uint8_t>(m), *text);
            const std::uint8_t level = m_doc.AccessLevel;
            // A level numerically above the earlier one, or no level at all, asks again for the
            // same module.
            if (level > previous || level == kNoPasswordLevel)
                continue;
            accepted = level;
            break;
        }
    }
    return true;
}

} // namespace rv
